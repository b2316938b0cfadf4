// The "迟延利息" tab: the doubled-portion interest for delayed performance, at 1.75 per ten
// thousand a day, between two dates.
#pragma once

#include "ui/tabs/TabPage.h"

class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;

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
    QLabel* startCaption_ = nullptr;
    QDateEdit* startPicker_ = nullptr;
    QLabel* endCaption_ = nullptr;
    QDateEdit* endPicker_ = nullptr;
    QLabel* interval_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
