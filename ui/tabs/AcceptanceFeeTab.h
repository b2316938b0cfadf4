// SPDX-License-Identifier: Apache-2.0
// The "受理费" tab: the acceptance fees of a property case, a divorce case and a
// personality-right case, in full or halved, in digits or in capital numerals.
//
// The divorce and personality-right fees start from per-case bases that the user keeps
// in the fee base file; the tab reads them at every run and shows them on the fee base
// command, which opens the fee base dialog. A click on a row's name opens the fee
// allocation dialog with that row's fee as last shown. Both dialogs belong to the window,
// which this tab asks through its signals.
#pragma once

#include "core/fees.h"
#include "settings/settings_file.h"
#include "ui/tabs/TabPage.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class ResultSlot;

class AcceptanceFeeTab final : public CalculatorTab {
    Q_OBJECT
public:
    AcceptanceFeeTab(const AmountBand& amount, const quilvar::IniFile& feeBaseFile, Platform& platform,
        QDate today, QWidget* parent = nullptr);

    // Reads the two fee bases and shows them on the fee base command.
    quilvar::FeeBases ShowFeeBases();

    // The fees as the slots last showed them (halved when "减半" was chosen); all 0 at first.
    const quilvar::AcceptanceFees& FeesShown() const { return feesShown_; }

signals:
    // The user asks to split the fee of a row as last shown; caseName is the row's name.
    void allocationRequested(double fee, const QString& caseName);
    // The user asks to change the fee bases; the tab recalculates once the request returns.
    void feeBasesRequested();
    // The user asks for the other fees of the regulation.
    void otherFeesRequested();

private:
    void Build() override;
    void Run(const std::string& amountText) override;
    quilvar::FeeScope Scope() const; // as the "全额"/"减半" choice says
    quilvar::DisplayMode Mode() const; // as the "小写"/"大写" choice says
    void EditFeeBases();
    QToolButton* AddRowName(const char* name, const QString& caption, int top);
    void ConnectRow(QToolButton* row, double quilvar::AcceptanceFees::*fee);

    const quilvar::IniFile& feeBaseFile_;
    Platform& platform_;
    QDate today_;
    quilvar::AcceptanceFees feesShown_;

    QFrame* panel_ = nullptr;
    QGroupBox* scopeBox_ = nullptr;
    QRadioButton* fullOption_ = nullptr;
    QRadioButton* halfOption_ = nullptr;
    QGroupBox* displayBox_ = nullptr;
    QRadioButton* digitsOption_ = nullptr;
    QRadioButton* capitalOption_ = nullptr;
    QLabel* feeBaseCaption_ = nullptr;
    QToolButton* feeBaseCommand_ = nullptr;
    QLabel* halfWatermark_ = nullptr;
    QToolButton* propertyRow_ = nullptr;
    QToolButton* divorceRow_ = nullptr;
    QToolButton* personalityRow_ = nullptr;
    ResultSlot* propertyFeeSlot_ = nullptr;
    ResultSlot* divorceFeeSlot_ = nullptr;
    ResultSlot* personalityFeeSlot_ = nullptr;
    QLabel* allocationHint_ = nullptr;
};
