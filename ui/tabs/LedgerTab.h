// SPDX-License-Identifier: Apache-2.0
// The "还款冲抵" tab: a debt of advances and repayments typed or pasted into a table,
// charged interest by the day at a yearly or daily rate or the LPR, each repayment set off
// interest first or principal first, optionally under the private-lending cap. It shows
// what is owed at the end date, the ledger line by line and the rule applied.
//
// Every run reads the table and the options as they stand and makes one core call, which
// never throws: bad input shows as one line in the memo, never as a message box. Only
// saving and opening a case file, which the user asks for, answer with a message box.
#pragma once

#include "ui/tabs/TabPage.h"

#include <string>
#include <vector>

namespace quilvar {
class IniFile;
struct LedgerCase;
struct LedgerTabInput;
} // namespace quilvar

class LedgerEntryTable;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;
class ResultSlot;

class LedgerTab final : public CalculatorTab {
    Q_OBJECT
public:
    // The state file remembers the folder of the last case saved or opened.
    LedgerTab(const AmountBand& amount, const quilvar::IniFile& lprFile, const quilvar::IniFile& stateFile,
        Platform& platform, QDate today, QWidget* parent = nullptr);

private:
    void Build() override;
    void BuildOptions();
    void BuildCap();
    void BuildResults();
    void Run(const std::string& amountText) override;
    // Shows only the controls of the chosen rate kind and of the cap, and lays the rows out.
    void LayOut();
    void RateKindChosen();
    // The grey first advance from the amount, while the table holds no entry.
    void OfferFirstAdvance(const std::string& amountText);
    void EntryEdited(int row, int column);
    void AddEntry();
    void DeleteEntries();
    void SortEntries();
    void PasteEntries(const QString& text);
    void SaveCase();
    void OpenCase();
    void ShowCase(const quilvar::LedgerCase& ledgerCase);
    QString CaseFolder() const;
    void RememberFolder(const QString& path);
    // Reads the tab's controls and hands them to use.
    void WithInput(const std::function<void(const quilvar::LedgerTabInput&)>& use) const;
    void ShowRows(const std::vector<std::vector<std::string>>& rows);

    const quilvar::IniFile& lprFile_;
    const quilvar::IniFile& stateFile_;
    Platform& platform_;
    QDate today_;
    bool offered_ = false;
    std::vector<std::string> pasteReport_;

    QFrame* panel_ = nullptr;
    LedgerEntryTable* entries_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* delete_ = nullptr;
    QToolButton* sort_ = nullptr;
    QToolButton* open_ = nullptr;
    QToolButton* save_ = nullptr;
    QLabel* rateKindCaption_ = nullptr;
    QComboBox* rateKind_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLabel* rateUnit_ = nullptr;
    QComboBox* yearDays_ = nullptr;
    QComboBox* lprTerm_ = nullptr;
    QLabel* multiplierCaption_ = nullptr;
    QComboBox* multiplier_ = nullptr;
    QButtonGroup* lprMode_ = nullptr;
    QRadioButton* floating_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    QDateEdit* fixedAt_ = nullptr;
    QLabel* tierCaption_ = nullptr;
    QComboBox* tier_ = nullptr;
    QLabel* orderCaption_ = nullptr;
    QComboBox* order_ = nullptr;
    QLabel* endCaption_ = nullptr;
    QDateEdit* end_ = nullptr;
    QCheckBox* cap_ = nullptr;
    QLabel* contractCaption_ = nullptr;
    QDateEdit* contractDate_ = nullptr;
    QLabel* filingCaption_ = nullptr;
    QDateEdit* filingDate_ = nullptr;
    QToolButton* sheetCommand_ = nullptr;
    QLabel* principalCaption_ = nullptr;
    ResultSlot* principal_ = nullptr;
    QLabel* interestCaption_ = nullptr;
    ResultSlot* interest_ = nullptr;
    QLabel* totalCaption_ = nullptr;
    ResultSlot* total_ = nullptr;
    QLabel* creditCaption_ = nullptr;
    ResultSlot* credit_ = nullptr;
    QTableWidget* ledger_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
