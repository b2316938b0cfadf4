// SPDX-License-Identifier: Apache-2.0
// The "申请费" tab: the fees for applying for enforcement, for property preservation and
// for a payment order, in digits or in capital numerals.
#pragma once

#include "core/fees.h"
#include "ui/tabs/TabPage.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class ResultSlot;

class ApplicationFeeTab final : public CalculatorTab {
    Q_OBJECT
public:
    ApplicationFeeTab(const AmountBand& amount, QDate today, QWidget* parent = nullptr);

signals:
    // The user asks for the other fees of the regulation.
    void otherFeesRequested();

private:
    void Build() override;
    void Run(const std::string& amountText) override;
    quilvar::DisplayMode Mode() const; // as the "小写"/"大写" choice says
    QLabel* AddRowName(const char* name, const QString& caption, int top);

    QDate today_;

    QFrame* panel_ = nullptr;
    QGroupBox* displayBox_ = nullptr;
    QRadioButton* digitsOption_ = nullptr;
    QRadioButton* capitalOption_ = nullptr;
    QLabel* executionRow_ = nullptr;
    QLabel* preservationRow_ = nullptr;
    QLabel* paymentOrderRow_ = nullptr;
    ResultSlot* executionFeeSlot_ = nullptr;
    ResultSlot* preservationFeeSlot_ = nullptr;
    ResultSlot* paymentOrderFeeSlot_ = nullptr;
};
