// SPDX-License-Identifier: Apache-2.0
// The "LPR利息" tab: interest at the benchmark lending rates up to 2019-08-19 and at the
// loan prime rate from 2019-08-20, floating with each publication or fixed at one date,
// with a multiplier, a year of 365 or 360 days, and the end day counted or not; or as a
// legal situation (sales contracts, private lending) sets those options and its own rule.
//
// Every run reads the user's file of newer publications afresh and makes one core call,
// which never throws: bad input shows as one line in the memo, never as a message box.
#pragma once

#include "core/lpr_tab.h"
#include "ui/tabs/TabPage.h"
#include "ui/widgets/DatePicker.h"

#include <functional>

namespace quilvar {
class IniFile;
} // namespace quilvar

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class ResultSlot;

class LprTab final : public CalculatorTab {
    Q_OBJECT
public:
    LprTab(const AmountBand& amount, const quilvar::IniFile& lprFile, QDate today, QWidget* parent = nullptr);

private:
    void Build() override;
    void BuildScenario();
    void BuildOptions();
    void Run(const std::string& amountText) override;
    quilvar::LprScenario Scenario() const;
    // The user picks a situation: its options are shown, and for private lending the contract
    // and filing dates start as the period's.
    void ScenarioChosen();
    // Shows the options the situation sets, without running their handlers.
    void ApplyScenario();
    // The user changes an option a situation sets: a change it does not allow ends it.
    void OptionChanged();
    // The start is the breach of a sales contract: the situation's options follow it.
    void StartChanged();
    void ShowLendingDates(bool shown);
    // Everything but the amount and the user's file; multiplierText lives as long as input.
    void ReadOptions(quilvar::LprTabInput& input, const std::string& multiplierText) const;
    // Reads the tab's inputs and the user's file, and hands them to use.
    void WithInput(
        const std::string& amountText, const std::function<void(const quilvar::LprTabInput&)>& use) const;
    QLabel* AddCaption(const char* name, const QString& text, QRect geometry);
    QRadioButton* AddOption(const char* name, const QString& text, QRect geometry);

    const quilvar::IniFile& lprFile_;
    QDate today_;

    QFrame* panel_ = nullptr;
    PeriodPickers period_ {};
    QLabel* interval_ = nullptr;
    QComboBox* scenario_ = nullptr;
    QLabel* contractCaption_ = nullptr;
    QDateEdit* contractDate_ = nullptr;
    QLabel* filingCaption_ = nullptr;
    QDateEdit* filingDate_ = nullptr;
    QLabel* termCaption_ = nullptr;
    QComboBox* term_ = nullptr;
    QLabel* multiplierCaption_ = nullptr;
    QComboBox* multiplier_ = nullptr;
    QLabel* tierCaption_ = nullptr;
    QComboBox* tier_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QRadioButton* floating_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    QDateEdit* fixedAt_ = nullptr;
    QButtonGroup* yearGroup_ = nullptr;
    QRadioButton* year365_ = nullptr;
    QRadioButton* year360_ = nullptr;
    QCheckBox* bothEnds_ = nullptr;
    QLabel* totalCaption_ = nullptr;
    ResultSlot* total_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
