// SPDX-License-Identifier: Apache-2.0
// The "迟延利息" tab: the doubled-portion interest for delayed performance, at 1.75 per ten
// thousand a day, between two dates.
#pragma once

#include "ui/tabs/TabPage.h"
#include "ui/widgets/DatePicker.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class DelayedInterestTab final : public CalculatorTab {
    Q_OBJECT
public:
    DelayedInterestTab(QWidget* page, TabContext& context);

private:
    void Build() override;
    void Recalculate() override;
    // A picker change clears the memo first, so dates out of order leave it empty.
    void DateChanged();

    TabContext& context_;

    QFrame* panel_ = nullptr;
    PeriodPickers period_ {};
    QLabel* interval_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
