// SPDX-License-Identifier: Apache-2.0
#include "ui/dialogs/OtherFeesDialog.h"

#include "core/other_fees.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ResultSlot.h"
#include "ui/widgets/Text.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

namespace {

// Grid column indices from 0 to 3; the header loop relies on this order when it counts up from
// kArticle.
enum Column { kArticle, kName, kStandard, kFee };

// The text is selectable with the mouse, so any cell can be copied by hand.
QLabel* AddCell(QGridLayout* grid, int row, int column, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(label, row, column);
    return label;
}

} // namespace

OtherFeesDialog::OtherFeesDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OtherFees"));
    setWindowTitle(QStringLiteral("其他收费标准"));
    setFont(SongFont(13));
    setModal(true);
}

// The controls are made at the first opening, as the other dialogs' are.
void OtherFeesDialog::EnsureBuilt()
{
    // rows_ is made together with all the other controls, so checking it alone tells whether they
    // exist.
    if (rows_ != nullptr)
        return;
    auto* layout = new QVBoxLayout(this);
    amountNote_ = new QLabel;
    amountNote_->setObjectName(QStringLiteral("OtherFeesAmountNote"));
    SetTextColor(amountNote_, Qt::darkBlue);
    layout->addWidget(amountNote_);

    auto* table = new QWidget;
    rows_ = new QGridLayout(table);
    rows_->setHorizontalSpacing(14);
    rows_->setVerticalSpacing(2);
    const QFont heading = SongFont(13, true);
    // line counts grid rows: row 0 is the heading, and each group title and each fee takes one
    // further row.
    int line = 0;
    int column = kArticle;
    for (const QString& title : { QStringLiteral("条款"), QStringLiteral("类别"), QStringLiteral("收费标准"),
             QStringLiteral("金额(元)") })
        AddCell(rows_, line, column++, title, heading);
    // With an empty amount, the rows give only the table's shape, articles, names and standards;
    // Show fills in the fees for the real amount later.
    const quilvar::OtherFees fees = quilvar::OtherFeesFor({});
    // Starts out empty, so the first row always opens a group title.
    std::optional<quilvar::FeeGroup> group;
    for (std::size_t index = 0; index < fees.rows.size(); ++index) {
        const quilvar::OtherFeeRow& row = fees.rows[index];
        // A title row is added each time the group changes. For example, groups A, A, B produce
        // A's title on row 1, its fees on rows 2 and 3, B's title on row 4 and B's fee on row 5.
        // Rows of one group that are not next to each other would get its title twice.
        if (row.group != group) {
            group = row.group;
            QLabel* title
                = AddCell(rows_, ++line, kArticle, FromStd(quilvar::FeeGroupTitle(row.group)), heading);
            SetTextColor(title, Qt::darkBlue);
        }
        ++line;
        // The row number makes the object names of the name, standard and fee widgets, one set per
        // row.
        const QByteArray number = QByteArray::number(row.number);
        AddCell(rows_, line, kArticle, FromStd(row.article), font());
        QLabel* name = AddCell(rows_, line, kName, FromStd(row.name), font());
        name->setObjectName(QString::fromLatin1("OtherFeeName" + number));
        QLabel* standard = AddCell(rows_, line, kStandard, FromStd(row.standard), font());
        standard->setObjectName(QString::fromLatin1("OtherFeeStandard" + number));
        auto* fee = new ResultSlot(name, table);
        fee->setObjectName(QString::fromLatin1("OtherFee" + number));
        fee->setFont(SongFont(14));
        fee->setMinimumWidth(120);
        fee->setAccessibleName(name->text());
        // A click copies only a fee that has text; an empty slot asks for nothing.
        connect(fee, &QToolButton::clicked, this, [this, fee] {
            if (!fee->text().isEmpty())
                emit copyRequested(fee->text());
        });
        rows_->addWidget(fee, line, kFee);
        // fees_ keeps the slots in row order, so Show can match each one to fees.rows by index.
        fees_.push_back(fee);
    }
    scroll_ = new QScrollArea;
    scroll_->setWidget(table);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll_, 1);

    rangeNote_ = new QLabel(FromStd(fees.rangeNote));
    rangeNote_->setWordWrap(true);
    layout->addWidget(rangeNote_);
    rules_ = new QLabel(FromStd(quilvar::OtherFeeRulesText(fees)));
    rules_->setObjectName(QStringLiteral("OtherFeesRules"));
    rules_->setWordWrap(true);
    layout->addWidget(rules_);

    auto* back = new QPushButton(QStringLiteral("返回"));
    back->setObjectName(QStringLiteral("OtherFeesBack"));
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(back, 0, Qt::AlignRight);

    // The whole table without scrolling where the screen has room for it.
    QSize room(4000, 4000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(60, 320);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int scrollBar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Example: a table hint of 700 by 1200 with room of 1860 by 760 gives 700 by 760, plus the
    // scroll bar width plus 4 across and 8 down.
    scroll_->setMinimumSize(table->sizeHint().boundedTo(room) + QSize(scrollBar + 4, 8));
    adjustSize();
}

void OtherFeesDialog::Show(const std::string& amountText)
{
    const quilvar::OtherFees fees = quilvar::OtherFeesFor(amountText);
    amountNote_->setText(FromStd(fees.amountNote));
    // Bounded by both sizes, so a row count that differs from the one at build time never indexes
    // past fees_.
    for (std::size_t index = 0; index < fees.rows.size() && index < fees_.size(); ++index)
        fees_[index]->ShowResult(FromStd(fees.rows[index].fee));
}

void OtherFeesDialog::Open(const std::string& amountText)
{
    EnsureBuilt();
    // Show runs on every opening with the amount typed now, after the table is built once.
    Show(amountText);
    exec();
}
