// SPDX-License-Identifier: Apache-2.0
#include "ui/dialogs/FeeAllocationDialog.h"

#include "core/allocation.h"
#include "core/number_text.h"
#include "core/sheets/fee_allocation_sheet.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace {

// Base colour of a closed row; SetRowOpen switches it back to white when the row opens.
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

QPushButton* AddCommand(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a row must not press "分项清零重算" and wipe what was typed.
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

// Rows 2 to 4 are open only while they hold something to split further; the colour
// tells the user which rows take typing.
void SetRowOpen(QLineEdit* row, bool open)
{
    row->setReadOnly(!open);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Base, open ? QColor(Qt::white) : kMoneyGreen);
    row->setPalette(palette);
}

} // namespace

// today_ is fixed at construction and later dates every calculation sheet, even if the dialog
// stays open past midnight.
FeeAllocationDialog::FeeAllocationDialog(Platform& platform, QDate today, QWidget* parent)
    : QDialog(parent)
    , platform_(platform)
    , today_(today)
    , runner_([this](const QString& message) { platform_.ShowError(this, message); })
{
    setObjectName(QStringLiteral("frmfen"));
    setWindowTitle(QStringLiteral("诉讼费负担"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(TahomaFont(16));
    setFixedSize(471, 329);
    setModal(true);
}

// The controls are made at the first opening: most sessions never open the dialog, and
// every start would pay for them.
void FeeAllocationDialog::EnsureBuilt()
{
    // rowsBox_ marks that the controls were built, so later calls return at once.
    if (rowsBox_ != nullptr)
        return;
    AddLabel(this, "Label3", QStringLiteral("标的金额"), QRect(20, 12, 74, 28));
    // Only the two value labels are kept; their placeholder captions are replaced in Open.
    amountLabel_ = AddLabel(this, "LBD", QStringLiteral("LBD"), QRect(98, 12, 150, 28));
    AddLabel(this, "Label1", QStringLiteral("诉讼费"), QRect(262, 12, 56, 28));
    feeLabel_ = AddLabel(this, "LQDV", QStringLiteral("LQDV"), QRect(322, 12, 134, 28));
    for (QLabel* value : { amountLabel_, feeLabel_ }) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }

    rowsBox_ = new QGroupBox(QStringLiteral("拆分"), this);
    rowsBox_->setObjectName(QStringLiteral("GroupBox1"));
    rowsBox_->setGeometry(12, 44, 447, 234);
    BuildRows();

    resetCommand_ = AddCommand(this, "BitBtn1", QStringLiteral("分项清零重算"), QRect(104, 286, 150, 34));
    backCommand_ = AddCommand(this, "BitBtn2", QStringLiteral("返回"), QRect(290, 286, 90, 34));
    // The reset and sheet commands run through runner_ so their errors reach platform_.ShowError,
    // while 返回 closes through reject directly.
    runner_.Connect(resetCommand_, &QPushButton::clicked, this, &FeeAllocationDialog::ResetRows);
    connect(backCommand_, &QPushButton::clicked, this, &QDialog::reject);
    // The sheet command sits at x 384, width 80, ending at 464 inside the 471-pixel width.
    sheetCommand_ = AddCommand(this, "SheetButtonfrmfen", QStringLiteral("计算书"), QRect(384, 286, 80, 34));
    runner_.Connect(sheetCommand_, &QPushButton::clicked, this, &FeeAllocationDialog::ShowSheet);

    // Hidden edit that CopyShare fills with each copied text.
    clipboardEdit_ = new QLineEdit(QStringLiteral("Edit"), this);
    clipboardEdit_->setObjectName(QStringLiteral("Edit"));
    clipboardEdit_->setVisible(false);
}

void FeeAllocationDialog::BuildRows()
{
    for (int index = 0; index < 4; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const QByteArray number = QByteArray::number(index + 1);
        // Object names follow the index: Edit1 to Edit4 and L1 to L4.
        QLineEdit* row = AddEdit(rowsBox_, ("Edit" + number).constData(), QStringLiteral("0"),
            QRect(14, 28 + index * 36, 200, 30));
        // Only the first row starts open for typing.
        SetRowOpen(row, index == 0);
        auto* share = new QToolButton(rowsBox_);
        share->setObjectName(QString::fromLatin1("L" + number));
        share->setFocusPolicy(Qt::NoFocus);
        share->setToolTip(QStringLiteral("点击复制结果"));
        share->setGeometry(224, 28 + index * 36, 208, 30);
        rows_[at] = row;
        shares_[at] = share;
        // The last row only ever receives a remainder.
        if (index < 3)
            runner_.Connect(row, &QLineEdit::textChanged, this, [this, index] { RowChanged(index + 1); });
        runner_.Connect(share, &QToolButton::clicked, this, [this, share] { CopyShare(share); });
    }
    // The last row's hint is kept for screen readers but never pops up.
    rows_[3]->setAccessibleDescription(QStringLiteral("最后一行，不能编辑"));

    summary_ = new QLabel(rowsBox_);
    summary_->setObjectName(QStringLiteral("StaticText1"));
    summary_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    summary_->setWordWrap(true);
    summary_->setGeometry(14, 172, 421, 52);
}

// The amount stays as the caller's text, while the fee is formatted to two decimals here.
void FeeAllocationDialog::Open(double fee, const QString& amountText, const QString& caseName)
{
    EnsureBuilt();
    caseName_ = caseName;
    feeText_ = FromStd(quilvar::FormatFixed2(fee));
    amountText_ = amountText;
    feeLabel_->setText(feeText_);
    amountLabel_->setText(amountText_);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus goes to row 1 before exec, so typing can start at once.
    rows_[0]->setFocus();
    exec();
}

void FeeAllocationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each opening starts afresh; a window restored from the task bar does not.
    if (!event->spontaneous())
        runner_.Run([this] { Start(); });
}

void FeeAllocationDialog::Start()
{
    // Parsing the two-decimal text rather than keeping the double makes fee_ exactly the fee on
    // screen, to the fen.
    fee_ = quilvar::ParseDecimal(ToStd(feeText_));
    amount_ = quilvar::ParseDecimal(ToStd(amountText_));
    ResetRows();
}

void FeeAllocationDialog::ResetRows()
{
    for (QLineEdit* row : rows_)
        ResetRow(row);
    for (QToolButton* share : shares_)
        share->setText(QString());
    // Rows 2 to 4 close, leaving row 1 as the only open row.
    for (std::size_t row = 1; row < rows_.size(); ++row)
        SetRowOpen(rows_[row], false);
}

void FeeAllocationDialog::ResetRow(QLineEdit* row)
{
    // A row left holding a stray sign would stop the reset halfway and leave the last
    // case's rows and shares beside the new fee; the reset replaces that text anyway.
    try {
        runner_.SetText(row, QStringLiteral("0"));
    } catch (const quilvar::ConversionError&) {
    }
}

void FeeAllocationDialog::RowChanged(int row)
{
    // row is 1 to 3, so own is rows_[0..2] and next below is rows_[1..3].
    QLineEdit* own = rows_[static_cast<std::size_t>(row - 1)];
    // A blank own row returns early, so clearing it to retype writes no remainder.
    if (quilvar::IsBlankText(ToStd(own->text())))
        return;
    for (QLineEdit* other : rows_) {
        if (other != own && other->text().isEmpty())
            runner_.SetText(other, QStringLiteral("0"));
    }
    // Every row is read, so that a non-number anywhere stops the handler here.
    std::array<double, 4> values {};
    for (std::size_t i = 0; i < rows_.size(); ++i)
        values[i] = quilvar::ParseDecimal(ToStd(rows_[i]->text()));

    // AllocateFee supplies the remainder, share texts, summary and whether the next row opens.
    const quilvar::AllocationStep step = quilvar::AllocateFee(amount_, fee_, values, row);
    QLineEdit* next = rows_[static_cast<std::size_t>(row)];
    // The remainder is written even when over-allocated; only the shares and the summary keep
    // their earlier texts.
    runner_.SetText(next, FromStd(step.remainderText));
    if (step.overAllocated) {
        platform_.ShowMessage(this, QStringLiteral("数值输入有误！"));
        return;
    }
    for (std::size_t i = 0; i < shares_.size(); ++i)
        shares_[i]->setText(FromStd(step.shareTexts[i]));
    summary_->setText(FromStd(step.summaryText));
    // The last row only receives remainders and is never opened.
    if (next != rows_[3])
        SetRowOpen(next, step.nextRowOpens);
}

void FeeAllocationDialog::CopyShare(QToolButton* share)
{
    // An empty share, as after a reset, copies nothing.
    if (share->text().isEmpty())
        return;
    // The hidden edit shows what was copied last.
    clipboardEdit_->setText(share->text());
    // The text goes straight to the system clipboard.
    QGuiApplication::clipboard()->setText(share->text());
}

void FeeAllocationDialog::ShowSheet()
{
    const std::string caseName = ToStd(caseName_);
    const std::string amountText = ToStd(amountText_);
    const std::string feeText = ToStd(feeText_);
    // The row and share texts are copied into local strings that live until the sheet is made
    // below.
    std::array<std::string, 4> rows;
    std::array<std::string, 4> shares;
    quilvar::FeeAllocationSheetInput input {
        .caseName = caseName, .amountText = amountText, .feeText = feeText
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = ToStd(rows_[i]->text());
        shares[i] = ToStd(shares_[i]->text());
        input.rowTexts[i] = rows[i];
        input.shareTexts[i] = shares[i];
    }
    // The sheet is dated with the day given at construction, and the outcome goes to whoever
    // listens to sheetRequested.
    emit sheetRequested(quilvar::FeeAllocationSheet(input, ToCoreDate(today_)));
}
