// SPDX-License-Identifier: Apache-2.0
// The "违约金" tab: liquidated damages at an agreed daily, monthly or yearly rate, or
// overdue interest at the central bank's benchmark lending rates, segment by segment.
#pragma once

#include "core/interest.h"
#include "ui/tabs/InterestTab.h"
#include "ui/widgets/DatePicker.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

class DamagesTab final : public InterestTab {
    Q_OBJECT
public:
    DamagesTab(const AmountBand& amount, Platform& platform, QDate today, QWidget* parent = nullptr);

signals:
    // The hidden "清空" command empties the amount entry too.
    void amountClearRequested();

private:
    void Build() override;
    void Run(const std::string& amountText) override;
    // False when the run ended with a conversion error.
    bool Compute(const std::string& amountText);
    // The option chosen; nothing for the benchmark rates.
    std::optional<quilvar::DamagesRateOption> AgreedRate() const;
    // The hidden "清空" command: empties the memo, the rate and the amount.
    void ClearAll();
    QRadioButton* AddRateOption(const char* name, const QString& caption, QRect geometry);

    QFrame* panel_ = nullptr;
    QRadioButton* perDayOption_ = nullptr;
    QRadioButton* perMonthOption_ = nullptr;
    QRadioButton* perYearOption_ = nullptr;
    QRadioButton* benchmarkOption_ = nullptr;
    QLineEdit* rateEdit_ = nullptr;
    PeriodPickers period_ {};
    QLabel* interval_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QToolButton* clearCommand_ = nullptr;
};
