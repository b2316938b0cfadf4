// SPDX-License-Identifier: Apache-2.0
// The "受理费" tab: the acceptance fees of a property case, a divorce case and a
// personality-right case, in full or halved, in digits or in capital numerals.
//
// The divorce and personality-right fees start from per-case bases that the user keeps
// in the fee base file; the tab reads them at every run and shows them on the fee base
// command, which opens the fee base dialog. A click on a row's name opens the fee
// allocation dialog with that row's fee. Both dialogs belong to the window, which this
// tab asks through the callbacks below.
#pragma once

#include "core/fees.h"
#include "settings/settings_file.h"
#include "ui/tabs/TabPage.h"

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class ResultSlot;

class AcceptanceFeeTab final : public CalculatorTab {
    Q_OBJECT
public:
    struct Requests {
        // The fees as the slots now show them.
        std::function<void(const quilvar::AcceptanceFees&)> feesShown;
        // The user asks to split one of the fees last shown; caseName is its row's name.
        std::function<void(double quilvar::AcceptanceFees::*fee, const QString& caseName)> allocation;
        // The user asks to change the fee bases.
        std::function<void()> feeBases;
        // The user asks for the other fees of the regulation.
        std::function<void()> otherFees;
    };

    AcceptanceFeeTab(
        QWidget* page, TabContext& context, const quilvar::IniFile& feeBaseFile, Requests requests);

    // Reads the two fee bases and shows them on the fee base command.
    quilvar::FeeBases ShowFeeBases();

private:
    void Build() override;
    void Recalculate() override;
    quilvar::FeeScope Scope() const; // as the "全额"/"减半" choice says
    quilvar::DisplayMode Mode() const; // as the "小写"/"大写" choice says
    void EditFeeBases();
    QToolButton* AddRowName(const char* name, const QString& caption, int top);

    TabContext& context_;
    const quilvar::IniFile& feeBaseFile_;
    Requests requests_;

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
