// SPDX-License-Identifier: Apache-2.0
// The ledger's entries as a small spreadsheet: date, kind (借款 / 还款) and amount a line.
//
// It types as a spreadsheet does: a key starts editing the cell, Tab and Enter move on
// across the line and then to the next one, and Enter from the last cell opens a new line.
// The kind cell is a choice, also set from the keyboard (1 or J for 借款, 2 or H for 还款,
// the space bar switches). A paste of lines or tab-separated cells is handed to the tab as
// rows; a paste of one cell goes into the cell.
#pragma once

#include "core/ledger.h"

#include <QTableWidget>

class LedgerEntryTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column { DateColumn, KindColumn, AmountColumn };

    struct Row {
        QString date;
        quilvar::LedgerEntryKind kind = quilvar::LedgerEntryKind::Advance;
        QString amount;
    };

    explicit LedgerEntryTable(QWidget* parent);

    Row RowAt(int row) const;
    void SetRow(int row, const Row& cells);
    void AppendRow(const Row& cells);
    void AppendRow();
    // Greys a line out, or shows it as an entry again.
    void SetRowGrey(int row, bool grey);

signals:
    // Rows pasted: text with a tab or more than one line.
    void rowsPasted(const QString& text);
    // Enter opened a new line after the last one.
    void rowAppended();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // To the next cell across, then to the next line, opening one after the last.
    void MoveOn();
    void Paste(const QString& text);
};
