// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/SheetDocument.h"

#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>

namespace {

const QMarginsF kMarginsMm(20, 18, 20, 18);
// Below the body of each page, the room its number takes.
constexpr qreal kPageNumberMm = 8;

// A date as the sheets write it, alone or in a period: "2019年1月1日", "2019-01-01".
const QRegularExpression kDate(QStringLiteral("\\d{4}(年\\d{1,2}月\\d{1,2}日|-\\d{2}-\\d{2})"));

QString Escaped(const std::string& text)
{
    return FromStd(text).toHtmlEscaped();
}

// A cell holding a date keeps it on one line: the column takes the width the date needs.
QString Cell(const char* tag, const QString& align, const std::string& text)
{
    const QString shown = FromStd(text);
    const QString nowrap
        = shown.contains(kDate) ? QStringLiteral(" style=\"white-space:nowrap\"") : QString();
    return QStringLiteral("<%1 align=\"%2\"%3>%4</%1>")
        .arg(QString::fromLatin1(tag), align, nowrap, shown.toHtmlEscaped());
}

// From this many columns on a table is set a size smaller (小五, 9 points), so that its
// figures fit the page's width.
constexpr std::size_t kWideTableColumns = 8;

QString Table(const quilvar::SheetTable& table)
{
    const QString size
        = table.columns.size() >= kWideTableColumns ? QStringLiteral(";font-size:9pt") : QString();
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "style=\"border-collapse:collapse%1\"><thead><tr>")
                       .arg(size);
    for (const quilvar::SheetColumn& column : table.columns)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(column.heading));
    html += QStringLiteral("</tr></thead>");
    for (const std::vector<std::string>& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (std::size_t cell = 0; cell < row.size(); ++cell) {
            const bool right
                = cell < table.columns.size() && table.columns[cell].align == quilvar::CellAlign::Right;
            html += Cell("td", right ? QStringLiteral("right") : QStringLiteral("left"), row[cell]);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString Section(const quilvar::SheetSection& section)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(Escaped(section.heading));
    if (!section.fields.empty()) {
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        for (const quilvar::SheetField& field : section.fields)
            html += QStringLiteral("<tr><td>%1：</td><td>%2</td></tr>")
                        .arg(Escaped(field.label), Escaped(field.value));
        html += QStringLiteral("</table>");
    }
    for (const std::string& paragraph : section.paragraphs)
        html += QStringLiteral("<p style=\"line-height:140%\">%1</p>").arg(Escaped(paragraph));
    if (section.table)
        html += Table(*section.table);
    for (const std::string& note : section.notes)
        html += QStringLiteral("<p>%1</p>").arg(Escaped(note));
    return html;
}

qreal Millimetres(qreal mm)
{
    // The document lays out at the screen's logical resolution, as Qt does without a device.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? std::round(screen->logicalDotsPerInchY()) : 96;
    return mm / 25.4 * dpi;
}

// The ruled tables, those of the sheet's working, repeat their header row on every page.
void RepeatTableHeaders(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child);
            table != nullptr && table->format().border() > 0) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
        RepeatTableHeaders(child);
    }
}

int PageOf(const QTextDocument& document, const QTextBlock& block)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    return static_cast<int>(box.top() / document.pageSize().height());
}

// A heading whose next line falls on the next page starts that page itself. Each move can
// only push later content down, so a pass from the top settles every heading.
void KeepHeadingsWithNext(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || !block.next().isValid())
            continue;
        if (PageOf(document, block) == PageOf(document, block.next()))
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
    }
}

} // namespace

QPageLayout SheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm, QPageLayout::Millimeter);
}

QSizeF SheetPageSize()
{
    const QRectF body = SheetPageLayout().paintRect(QPageLayout::Millimeter);
    return QSizeF(Millimetres(body.width()), Millimetres(body.height() - kPageNumberMm));
}

std::unique_ptr<QTextDocument> SheetDocument(const quilvar::CalculationSheet& sheet)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(SheetFont(10.5)); // 五号字, the size of court documents' body text
    QString html = QStringLiteral("<h1 align=\"center\">%1</h1><p align=\"right\">%2</p>")
                       .arg(Escaped(sheet.title), Escaped(sheet.madeOnText));
    for (const quilvar::SheetSection& section : sheet.sections)
        html += Section(section);
    html += QStringLiteral("<hr/><p><small>%1</small></p>").arg(Escaped(sheet.disclaimer));
    document->setHtml(html);
    document->setPageSize(SheetPageSize());
    RepeatTableHeaders(document->rootFrame());
    KeepHeadingsWithNext(*document);
    return document;
}

void PrintSheet(const QTextDocument& document, QPagedPaintDevice& device)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    const QSizeF page = document.pageSize();
    // From the document's units to the device's: the page's body spans the printable width.
    const qreal scale = device.width() / page.width();
    const int pages = document.pageCount();
    QFont numberFont = document.defaultFont();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        const QRectF body(0, index * page.height(), page.width(), page.height());
        painter.translate(0, -body.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = body;
        painter.setClipRect(body);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.scale(scale, scale);
        painter.setFont(numberFont);
        const QString number = QString::number(index + 1);
        painter.drawText(QRectF(0, page.height(), page.width(), Millimetres(kPageNumberMm)),
            Qt::AlignRight | Qt::AlignBottom, number);
        painter.restore();
    }
}
