// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/DelayedInterestTab.h"

#include "core/interest.h"
#include "core/sheets/delayed_interest_sheet.h"
#include "ui/AmountBand.h"
#include "ui/platform/EventRunner.h"
#include "ui/tabs/InterestTabView.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

DelayedInterestTab::DelayedInterestTab(QWidget* page, TabContext& context)
    : CalculatorTab(page, context.runner, "Button4", QStringLiteral("Button4"))
    , context_(context)
{
}

void DelayedInterestTab::Build()
{
    panel_ = AddTabPanel(Page(), "Panel8");
    period_ = AddPeriodPickers(
        panel_, { "Label1", "DateTimePickerstart", "Label10", "DateTimePickerend" }, 8, context_.today);
    interval_ = AddLabel(panel_, "Label3", QString(), QRect(414, 12, 188, 22));
    memo_ = AddMemo(panel_, "Memo3", QRect(6, 44, 595, 204), 15);
    SetLines(memo_, quilvar::DelayedInterestExplanationLines());
    AddSheetCommand(panel_, QRect(525, 252, 76, 26), context_, this, [this] {
        return quilvar::DelayedInterestSheet(context_.amount.Text(), ToCoreDate(period_.start->date()),
            ToCoreDate(period_.end->date()), ToCoreDate(context_.today));
    });

    for (QDateEdit* picker : { period_.start, period_.end })
        runner_.Connect(picker, &QDateEdit::dateChanged, this, &DelayedInterestTab::DateChanged);
}

void DelayedInterestTab::Recalculate()
{
    const auto view = quilvar::DelayedInterestTabView(
        context_.amount.Text(), ToCoreDate(period_.start->date()), ToCoreDate(period_.end->date()));
    ShowInterestTabView(view, interval_, memo_, context_);
}

void DelayedInterestTab::DateChanged()
{
    memo_->clear();
    Recalculate();
}
