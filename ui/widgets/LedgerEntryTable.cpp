// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/LedgerEntryTable.h"

#include "core/ledger_tab.h"
#include "ui/widgets/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// The cells show the core's kind names, so display and comparison use the same text.
QString KindText(quilvar::LedgerEntryKind kind)
{
    return FromStd(quilvar::LedgerEntryKindName(kind));
}

// Any text that is not the repayment name reads as Advance, including an empty or unknown cell.
quilvar::LedgerEntryKind KindOf(const QString& text)
{
    return text == KindText(quilvar::LedgerEntryKind::Repayment) ? quilvar::LedgerEntryKind::Repayment
                                                                 : quilvar::LedgerEntryKind::Advance;
}

// The kind cell edits as a list of the two kinds; picking one ends the edit.
class KindDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* list = new QComboBox(parent);
        // The items are added in enum order, Advance first, which setEditorData relies on.
        for (auto kind : { quilvar::LedgerEntryKind::Advance, quilvar::LedgerEntryKind::Repayment })
            list->addItem(KindText(kind));
        // Qt makes editors from a const delegate; the delegate's signals are not const.
        auto* self = const_cast<KindDelegate*>(this);
        // activated fires on each pick the user makes, even of the current item, so one click
        // commits and closes the editor.
        connect(list, &QComboBox::activated, self, [self, list] {
            emit self->commitData(list);
            emit self->closeEditor(list);
        });
        return list;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        // findText gives -1 for text that is not a kind name, such as a new empty cell; max turns
        // that into 0, which is Advance.
        list->setCurrentIndex(std::max(0, list->findText(index.data().toString())));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Only the name is stored; RowAt maps it back through KindOf.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

} // namespace

// The table starts with no rows and three columns, in the order of the Column enum.
LedgerEntryTable::LedgerEntryTable(QWidget* parent)
    : QTableWidget(0, 3, parent)
{
    QStringList headings;
    for (std::string_view heading : quilvar::LedgerEntryHeadings())
        headings << FromStd(heading);
    setHorizontalHeaderLabels(headings);
    setItemDelegateForColumn(KindColumn, new KindDelegate(this));
    // AnyKeyPressed lets typing open an editor. The kind column's letter keys are taken in
    // keyPressEvent before Qt sees them.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(true);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

// A cell with no item reads as empty text, and an empty kind reads as Advance.
LedgerEntryTable::Row LedgerEntryTable::RowAt(int row) const
{
    const auto text = [&](int column) {
        const QTableWidgetItem* cell = item(row, column);
        return cell != nullptr ? cell->text() : QString();
    };
    return { text(DateColumn), KindOf(text(KindColumn)), text(AmountColumn) };
}

// Existing items are reused, so their foreground (see SetRowGrey) stays as it was. Only new amount
// cells are right-aligned here.
void LedgerEntryTable::SetRow(int row, const Row& cells)
{
    const auto set = [&](int column, const QString& text) {
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setText(text);
            return;
        }
        auto* cell = new QTableWidgetItem(text);
        if (column == AmountColumn)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, cell);
    };
    set(DateColumn, cells.date);
    set(KindColumn, KindText(cells.kind));
    set(AmountColumn, cells.amount);
}

void LedgerEntryTable::AppendRow(const Row& cells)
{
    const int row = rowCount();
    insertRow(row);
    SetRow(row, cells);
}

// The blank row has an empty date and amount and, by Row's defaults, the kind Advance.
void LedgerEntryTable::AppendRow()
{
    AppendRow(Row {});
}

// Cells without items are skipped. An empty QBrush returns the text to the default colour.
void LedgerEntryTable::SetRowGrey(int row, bool grey)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* cell = item(row, column))
            cell->setForeground(grey ? QBrush(Qt::gray) : QBrush());
    }
}

void LedgerEntryTable::keyPressEvent(QKeyEvent* event)
{
    // Paste is checked first, even with no current cell, so a paste of several rows always reaches
    // rowsPasted.
    if (event->matches(QKeySequence::Paste)) {
        Paste(QApplication::clipboard()->text());
        return;
    }
    const int row = currentRow();
    const int column = currentColumn();
    // With no current cell, or while an editor is open, Qt handles the key as usual; Enter in an
    // editor arrives through closeEditor.
    if (row < 0 || state() == QAbstractItemView::EditingState) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        MoveOn();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Only the date and amount cells of the selection are cleared; kind cells keep their kind.
        for (QTableWidgetItem* cell : selectedItems()) {
            if (cell->column() != KindColumn)
                cell->setText(QString());
        }
        return;
    default:
        break;
    }
    // Ctrl and Alt chords go on to Qt. Letters are uppercased, so j and J both match.
    if (column == KindColumn && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString key = event->text().toUpper();
        const Row cells = RowAt(row);
        if (key == QStringLiteral("1") || key == QStringLiteral("J") || key == QStringLiteral("借")) {
            item(row, KindColumn)->setText(KindText(quilvar::LedgerEntryKind::Advance));
            return;
        }
        if (key == QStringLiteral("2") || key == QStringLiteral("H") || key == QStringLiteral("还")) {
            item(row, KindColumn)->setText(KindText(quilvar::LedgerEntryKind::Repayment));
            return;
        }
        // The space bar flips the kind: Advance becomes Repayment, and anything else becomes
        // Advance.
        if (key == QStringLiteral(" ")) {
            item(row, KindColumn)
                ->setText(KindText(cells.kind == quilvar::LedgerEntryKind::Advance
                        ? quilvar::LedgerEntryKind::Repayment
                        : quilvar::LedgerEntryKind::Advance));
            return;
        }
    }
    // Every other key reaches QTableWidget, where AnyKeyPressed starts an edit.
    QTableWidget::keyPressEvent(event);
}

void LedgerEntryTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in a cell commits it and moves on, as Tab does, instead of staying put.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        // SubmitModelCache is the hint a delegate sends for Enter. Closing with NoHint commits
        // without any move by Qt, and MoveOn picks the next cell.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        MoveOn();
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void LedgerEntryTable::MoveOn()
{
    const int row = currentRow();
    const int column = currentColumn();
    // Example: from the date cell the focus goes to kind, and from kind to amount. From the amount
    // cell of row 4 in a table of 5 rows, row 5 is appended, rowAppended is emitted, and the focus
    // goes to row 5's date.
    if (column < AmountColumn) {
        setCurrentCell(row, column + 1);
        return;
    }
    if (row + 1 == rowCount()) {
        AppendRow();
        emit rowAppended();
    }
    setCurrentCell(row + 1, DateColumn);
}

void LedgerEntryTable::Paste(const QString& text)
{
    // Trailing line breaks are dropped first, so one spreadsheet cell copied with its line end
    // ("1000\r\n") still counts as one cell. rowsPasted gets the text as it was.
    QString trimmed = text;
    while (trimmed.endsWith(QLatin1Char('\n')) || trimmed.endsWith(QLatin1Char('\r')))
        trimmed.chop(1);
    if (trimmed.contains(QLatin1Char('\t')) || trimmed.contains(QLatin1Char('\n'))) {
        emit rowsPasted(text);
        return;
    }
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 0 || column < 0)
        return;
    if (column == KindColumn) {
        // In the kind cell, any text containing 还 sets Repayment ("还款"), and anything else sets
        // Advance ("借款", "1").
        const bool repayment = trimmed.contains(QStringLiteral("还"));
        item(row, column)
            ->setText(KindText(
                repayment ? quilvar::LedgerEntryKind::Repayment : quilvar::LedgerEntryKind::Advance));
        return;
    }
    // Other cells take the text as it stands, less the trailing line breaks; other spaces are
    // kept.
    item(row, column)->setText(trimmed);
}
