// SPDX-License-Identifier: Apache-2.0
// The fee allocation dialog "诉讼费负担": one acceptance fee split among up to four
// portions of the amount.
//
// The user types the first portion; each row's handler writes the rest of the amount into
// the next row, whose own handler runs at once, so the rows cascade and always add up to
// the amount. The arithmetic and every text shown come from core/allocation; this form
// only moves texts between its controls and decides which rows are open for editing.
#pragma once

#include "ui/platform/EventRunner.h"

#include <QDate>
#include <QDialog>
#include <array>

namespace quilvar {
struct SheetOutcome;
}

class Platform;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QToolButton;

class FeeAllocationDialog : public QDialog {
    Q_OBJECT
public:
    // A calculation sheet of the allocation is made on the day given.
    FeeAllocationDialog(Platform& platform, QDate today, QWidget* parent);

    // Shows the fee and the amount (as typed), then the dialog, modally until it closes.
    // The fee is split as shown, to the fen. caseName names the fee on the sheet.
    void Open(double fee, const QString& amountText, const QString& caseName);

signals:
    // A calculation sheet of the allocation to preview, or why there is none.
    void sheetRequested(const quilvar::SheetOutcome& outcome);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnsureBuilt();
    void BuildRows();

    // Each opening starts afresh from the fee and the amount given.
    void Start();
    void ResetRows();
    void ResetRow(QLineEdit* row);
    // The handler of row 1, 2 or 3.
    void RowChanged(int row);
    void CopyShare(QToolButton* share);
    void ShowSheet();

    Platform& platform_;
    QDate today_;
    EventRunner runner_;
    QString caseName_;
    QString feeText_;
    QString amountText_;
    double fee_ = 0;
    double amount_ = 0;

    QLabel* amountLabel_ = nullptr;
    QLabel* feeLabel_ = nullptr;
    QGroupBox* rowsBox_ = nullptr;
    std::array<QLineEdit*, 4> rows_ {};
    std::array<QToolButton*, 4> shares_ {};
    QLabel* summary_ = nullptr;
    QPushButton* resetCommand_ = nullptr;
    QPushButton* backCommand_ = nullptr;
    QPushButton* sheetCommand_ = nullptr;
    QLineEdit* clipboardEdit_ = nullptr;
};
