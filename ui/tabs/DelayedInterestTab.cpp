// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/DelayedInterestTab.h"

#include "core/interest.h"
#include "core/sheets/delayed_interest_sheet.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

// The command name reaches CalculatorTab both as a C string and as a Latin-1 QString.
DelayedInterestTab::DelayedInterestTab(
    const AmountBand& amount, Platform& platform, QDate today, QWidget* parent)
    : InterestTab("TabSheet4", "Button4", amount, platform, today, parent)
{
}

void DelayedInterestTab::Build()
{
    panel_ = AddTabPanel(this, "Panel8");
    // Both pickers start at today_, so the memo shows nothing useful until the dates differ.
    period_ = AddPeriodPickers(
        panel_, { "Label1", "DateTimePickerstart", "Label10", "DateTimePickerend" }, 8, today_);
    interval_ = AddLabel(panel_, "Label3", QString(), QRect(414, 12, 188, 22));
    memo_ = AddMemo(panel_, "Memo3", QRect(6, 44, 595, 204), 15);
    SetLines(memo_, quilvar::DelayedInterestExplanationLines());
    // The sheet takes the current amount text and the dates at the moment of the click, not the
    // last shown view.
    AddSheetCommand(panel_, QRect(525, 252, 76, 26), [this] {
        return quilvar::DelayedInterestSheet(AmountText(), ToCoreDate(period_.start->date()),
            ToCoreDate(period_.end->date()), ToCoreDate(today_));
    });

    // Either picker runs DateChanged, which clears the memo before recalculating.
    for (QDateEdit* picker : { period_.start, period_.end })
        connect(picker, &QDateEdit::dateChanged, this, &DelayedInterestTab::DateChanged);
}

void DelayedInterestTab::Run(const std::string& amountText)
{
    // The returned flag is not used here; a conversion error has already gone to the error box
    // inside Show.
    Show(quilvar::DelayedInterestTabView(
             amountText, ToCoreDate(period_.start->date()), ToCoreDate(period_.end->date())),
        interval_, memo_);
}

void DelayedInterestTab::DateChanged()
{
    memo_->clear();
    Recalculate();
}
