/*
 * Builds and runs the fee allocation dialog. The controls are made at the first Open, and each
 * non-spontaneous show reads the fee and amount back from the two top labels and resets every row.
 * Typing in rows 1 to 3 runs RowChange, which parses all four rows and asks AllocateFee for the
 * split. It writes the remainder into the next row, whose own handler then runs, and fills the
 * share buttons and the summary. Every handler runs through runner_, whose callback shows errors
 * through the main window's platform.
 */
#include "ui/Unit4.h"

#include "core/allocation.h"
#include "core/number_text.h"
#include "ui/Platform.h"
#include "ui/Unit1.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

namespace {

// Base colour of a row that is closed to typing; SetRowOpen switches between this and white.
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// Tahoma where it exists; the CJK captions fall back to Noto on Linux.
QFont TahomaFont(int pixelSize)
{
    QFont font;
    font.setFamilies(
        { QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC") });
    font.setPixelSize(pixelSize);
    return font;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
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

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

Tfrmfen::Tfrmfen(TForm1& form1)
    : QDialog(&form1)
    , form1_(form1)
    , runner_([this](const QString& message) { form1_.platform().ShowError(this, message); })
{
    setObjectName(QStringLiteral("frmfen"));
    setWindowTitle(QStringLiteral("诉讼费负担"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(TahomaFont(16));
    // The fixed size matches the absolute geometries used for every control below, since no layout
    // is used.
    setFixedSize(471, 329);
    setModal(true);
}

// The controls are made at the first opening: most sessions never open the dialog, and
// every start would pay for them.
void Tfrmfen::EnsureBuilt()
{
    // GroupBox1 serves as the marker that the controls exist, so a second Open builds nothing.
    if (GroupBox1 != nullptr)
        return;
    Label3 = AddLabel(this, "Label3", QStringLiteral("标的金额"), QRect(20, 12, 74, 28));
    // The placeholder captions of LBD and LQDV are replaced in Open before the dialog is shown,
    // and FormActivate parses them back.
    LBD = AddLabel(this, "LBD", QStringLiteral("LBD"), QRect(98, 12, 150, 28));
    Label1 = AddLabel(this, "Label1", QStringLiteral("诉讼费"), QRect(262, 12, 56, 28));
    LQDV = AddLabel(this, "LQDV", QStringLiteral("LQDV"), QRect(322, 12, 134, 28));
    for (QLabel* value : { LBD, LQDV }) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }

    GroupBox1 = new QGroupBox(QStringLiteral("拆分"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(12, 44, 447, 234);
    BuildRows();

    BitBtn1 = AddButton(this, "BitBtn1", QStringLiteral("分项清零重算"), QRect(104, 286, 150, 34));
    BitBtn2 = AddButton(this, "BitBtn2", QStringLiteral("返回"), QRect(290, 286, 90, 34));
    // Reset goes through runner_ so a conversion error is reported, while 返回 closes the dialog
    // directly with reject.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { runner_.Run([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Hidden edit used only by CopyShare as a route to the system clipboard.
    Edit = new QLineEdit(QStringLiteral("Edit"), this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setVisible(false);
}

void Tfrmfen::BuildRows()
{
    const auto addRow = [this](const char* name, int index) {
        auto* row = new QLineEdit(QStringLiteral("0"), GroupBox1);
        row->setObjectName(QString::fromLatin1(name));
        // Rows sit 36 pixels apart from y 28, so row 4 ends at 166, just above the summary label
        // at 172.
        row->setGeometry(14, 28 + index * 36, 200, 30);
        // Only row 1 starts open; rows 2 and 3 open later when RowChange reports that they hold
        // something to split.
        SetRowOpen(row, index == 0);
        return row;
    };
    const auto addShare = [this](const char* name, int index) {
        auto* share = new QToolButton(GroupBox1);
        share->setObjectName(QString::fromLatin1(name));
        share->setFocusPolicy(Qt::NoFocus);
        share->setToolTip(QStringLiteral("点击复制结果"));
        share->setGeometry(224, 28 + index * 36, 208, 30);
        return share;
    };
    Edit1 = addRow("Edit1", 0);
    L1 = addShare("L1", 0);
    Edit2 = addRow("Edit2", 1);
    L2 = addShare("L2", 1);
    Edit3 = addRow("Edit3", 2);
    L3 = addShare("L3", 2);
    Edit4 = addRow("Edit4", 3);
    L4 = addShare("L4", 3);
    // RowChange relies on this order: row n's own edit is rows_[n-1] and the row it writes is
    // rows_[n].
    rows_ = { Edit1, Edit2, Edit3, Edit4 };
    shares_ = { L1, L2, L3, L4 };
    // The last row only ever receives a remainder; its hint is kept for screen readers but
    // never pops up.
    Edit4->setAccessibleDescription(QStringLiteral("最后一行，不能编辑"));

    // Edit4 gets no handler, so the cascade stops once it receives its remainder.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { runner_.Run([this] { Edit1Change(); }); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { runner_.Run([this] { Edit2Change(); }); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { runner_.Run([this] { Edit3Change(); }); });
    connect(L1, &QToolButton::clicked, this, [this] { runner_.Run([this] { L1Click(); }); });
    connect(L2, &QToolButton::clicked, this, [this] { runner_.Run([this] { L2Click(); }); });
    connect(L3, &QToolButton::clicked, this, [this] { runner_.Run([this] { L3Click(); }); });
    connect(L4, &QToolButton::clicked, this, [this] { runner_.Run([this] { L4Click(); }); });

    StaticText1 = new QLabel(GroupBox1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setWordWrap(true);
    StaticText1->setGeometry(14, 172, 421, 52);
}

void Tfrmfen::Open(const QString& feeText, const QString& amountText)
{
    EnsureBuilt();
    LQDV->setText(feeText);
    LBD->setText(amountText);
    // Without a primary screen the dialog keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Edit1->setFocus();
    // exec blocks until the dialog closes; the show it triggers runs FormActivate before the user
    // can type.
    exec();
}

void Tfrmfen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each opening starts afresh; a window restored from the task bar does not.
    if (!event->spontaneous())
        runner_.Run([this] { FormActivate(); });
}

void Tfrmfen::FormActivate()
{
    // A label text that does not parse throws here, and the reset below is then skipped.
    fee_ = quilvar::ParseDecimal(LQDV->text().toStdString());
    amount_ = quilvar::ParseDecimal(LBD->text().toStdString());
    BitBtn1Click();
}

void Tfrmfen::BitBtn1Click()
{
    for (QLineEdit* row : rows_)
        ResetRow(row);
    for (QToolButton* share : shares_)
        share->setText(QString());
    // Closing rows 2 to 4 after the reset makes row 1 the only place to start a new split.
    for (QLineEdit* row : { Edit2, Edit3, Edit4 })
        SetRowOpen(row, false);
}

void Tfrmfen::ResetRow(QLineEdit* row)
{
    // A row left holding a stray sign would stop the reset halfway and leave the last
    // case's rows and shares beside the new fee; the reset replaces that text anyway.
    try {
        runner_.SetText(row, QStringLiteral("0"));
    } catch (const quilvar::ConversionError&) {
    }
}

void Tfrmfen::Edit1Change()
{
    RowChange(1);
}

void Tfrmfen::Edit2Change()
{
    RowChange(2);
}

void Tfrmfen::Edit3Change()
{
    RowChange(3);
}

void Tfrmfen::RowChange(int row)
{
    // row is 1, 2 or 3, so own is index 0 to 2 and next below is index 1 to 3, never past the end.
    QLineEdit* own = rows_[static_cast<std::size_t>(row - 1)];
    // A blank own row, as while the user clears it to retype, does nothing, so no remainder is
    // written from a half-typed value.
    if (quilvar::IsBlankText(own->text().toStdString()))
        return;
    for (QLineEdit* other : rows_) {
        if (other != own && other->text().isEmpty())
            runner_.SetText(other, QStringLiteral("0"));
    }
    // Every row is read, so that a non-number anywhere stops the handler here.
    std::array<double, 4> values {};
    for (std::size_t i = 0; i < rows_.size(); ++i)
        values[i] = quilvar::ParseDecimal(rows_[i]->text().toStdString());

    // AllocateFee works out the remainder, the four share texts, the summary and whether the next
    // row opens, so this method only places its texts.
    const quilvar::AllocationStep step = quilvar::AllocateFee(amount_, fee_, values, row);
    QLineEdit* next = rows_[static_cast<std::size_t>(row)];
    // The remainder is written before the over-allocation check, so it shows even when the shares
    // are left unchanged.
    runner_.SetText(next, Text(step.remainderText));
    if (step.overAllocated) {
        form1_.platform().ShowMessage(this, QStringLiteral("数值输入有误！"));
        return;
    }
    for (std::size_t i = 0; i < shares_.size(); ++i)
        shares_[i]->setText(Text(step.shareTexts[i]));
    StaticText1->setText(Text(step.summaryText));
    // Edit4 only receives remainders and stays closed.
    if (next != Edit4)
        SetRowOpen(next, step.nextRowOpens);
}

void Tfrmfen::L1Click()
{
    CopyShare(L1);
}

void Tfrmfen::L2Click()
{
    CopyShare(L2);
}

void Tfrmfen::L3Click()
{
    CopyShare(L3);
}

void Tfrmfen::L4Click()
{
    CopyShare(L4);
}

void Tfrmfen::CopyShare(QToolButton* share)
{
    // An empty share has nothing to copy, as after a reset.
    if (share->text().isEmpty())
        return;
    Edit->setText(share->text());
    Edit->selectAll();
    // Selecting all first makes copy put the whole caption on the system clipboard.
    Edit->copy();
}
