// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/DamagesTab.h"

#include "core/interest.h"
#include "core/sheets/damages_sheet.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Text.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

DamagesTab::DamagesTab(const AmountBand& amount, Platform& platform, QDate today, QWidget* parent)
    : InterestTab("TabSheet6", "Button3", amount, platform, today, parent)
{
}

QRadioButton* DamagesTab::AddRateOption(const char* name, const QString& caption, QRect geometry)
{
    auto* option = new QRadioButton(caption, panel_);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    // Each rate option recalculates on click. That run is also what enables or disables the rate
    // edit.
    connect(option, &QRadioButton::clicked, this, qOverload<>(&DamagesTab::Recalculate));
    return option;
}

void DamagesTab::Build()
{
    panel_ = AddTabPanel(this, "Panel9");
    AddLabel(panel_, "Label27", QStringLiteral("利率选项:"), QRect(10, 10, 66, 22));
    perDayOption_ = AddRateOption("RadioButton1", QStringLiteral("日利率"), QRect(78, 8, 70, 24));
    perMonthOption_ = AddRateOption("RadioButton2", QStringLiteral("月利率"), QRect(148, 8, 70, 24));
    perYearOption_ = AddRateOption("RadioButton3", QStringLiteral("年利率"), QRect(218, 8, 70, 24));
    benchmarkOption_
        = AddRateOption("RadioButton6", QStringLiteral("人民银行同期贷款基准利率"), QRect(288, 8, 196, 24));
    perDayOption_->setChecked(true);
    rateEdit_ = AddEdit(panel_, "Edit4", QString(), QRect(490, 6, 90, 28));
    rateEdit_->setAccessibleName(QStringLiteral("约定利率"));
    AddLabel(panel_, "Label30", QStringLiteral("%"), QRect(584, 10, 16, 22));

    period_ = AddPeriodPickers(
        panel_, { "Label15", "DateTimePicker2", "Label16", "DateTimePicker3" }, 42, today_);
    interval_ = AddLabel(panel_, "jiange", QStringLiteral("jiange"), QRect(414, 46, 188, 22));

    memo_ = AddMemo(panel_, "Memo4", QRect(6, 78, 595, 170), 13);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Until a run writes to it, the memo shows the explanation of the calculation.
    SetLines(memo_, quilvar::DamagesExplanationLines());

    clearCommand_ = new QToolButton(panel_);
    clearCommand_->setObjectName(QStringLiteral("SpeedButton10"));
    clearCommand_->setText(QStringLiteral("清空"));
    // The clear command stays hidden, and nothing here shows it.
    clearCommand_->setVisible(false);
    connect(clearCommand_, &QToolButton::clicked, this, &DamagesTab::ClearAll);
    AddSheetCommand(panel_, QRect(525, 252, 76, 26), [this] {
        // The rate text, option and period are read when the sheet command is clicked.
        return quilvar::DamagesSheet(AmountText(), ToStd(rateEdit_->text()), AgreedRate(),
            ToCoreDate(period_.start->date()), ToCoreDate(period_.end->date()), ToCoreDate(today_));
    });

    // textChanged fires on each keystroke and also on changes made from code. Every edit
    // recalculates, which is why ClearAll blocks it.
    connect(rateEdit_, &QLineEdit::textChanged, this, qOverload<>(&DamagesTab::Recalculate));
    for (QDateEdit* picker : { period_.start, period_.end })
        connect(picker, &QDateEdit::dateChanged, this, qOverload<>(&DamagesTab::Recalculate));
}

void DamagesTab::Run(const std::string& amountText)
{
    Compute(amountText);
}

bool DamagesTab::Compute(const std::string& amountText)
{
    // The benchmark option has no agreed rate (AgreedRate gives nothing), so the edit is disabled.
    // The flag is refreshed on every run.
    rateEdit_->setEnabled(!benchmarkOption_->isChecked());
    // Compute hands the interval label and the memo to Show. Show's result passes through to
    // ClearAll.
    return Show(quilvar::DamagesTabView(amountText, ToStd(rateEdit_->text()), AgreedRate(),
                    ToCoreDate(period_.start->date()), ToCoreDate(period_.end->date())),
        interval_, memo_);
}

std::optional<quilvar::DamagesRateOption> DamagesTab::AgreedRate() const
{
    if (perDayOption_->isChecked())
        return quilvar::DamagesRateOption::PerDay;
    if (perMonthOption_->isChecked())
        return quilvar::DamagesRateOption::PerMonth;
    if (perYearOption_->isChecked())
        return quilvar::DamagesRateOption::PerYear;
    return std::nullopt; // the benchmark rates
}

void DamagesTab::ClearAll()
{
    memo_->clear();
    // Emptying the rate recalculates as typing does; an error there ends the command.
    if (!rateEdit_->text().isEmpty()) {
        {
            // The blocker stops textChanged while the rate is cleared, so no recalculation runs
            // inside Qt's frames. Compute then runs directly, where its result can be checked.
            const QSignalBlocker quiet(rateEdit_);
            rateEdit_->clear();
        }
        // On a conversion error the amount entry is left as it was, and the command ends here.
        if (!Compute(AmountText()))
            return;
    }
    emit amountClearRequested();
    // The amount is cleared first and then its echo, so both end up empty.
    emit amountEchoed(QString());
}
