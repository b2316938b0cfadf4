// SPDX-License-Identifier: Apache-2.0
// The "迟延利息" tab: the doubled-portion interest for delayed performance, at 1.75 per ten
// thousand a day, between two dates.
#pragma once

#include "ui/tabs/InterestTab.h"
#include "ui/widgets/DatePicker.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class DelayedInterestTab final : public InterestTab {
    Q_OBJECT
public:
    DelayedInterestTab(const AmountBand& amount, Platform& platform, QDate today, QWidget* parent = nullptr);

private:
    void Build() override;
    void Run(const std::string& amountText) override;
    // A picker change clears the memo first, so dates out of order leave it empty.
    void DateChanged();

    QFrame* panel_ = nullptr;
    PeriodPickers period_ {};
    QLabel* interval_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
