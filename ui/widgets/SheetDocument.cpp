// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/SheetDocument.h"

#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

#include <QTextDocument>

namespace {

QString Escaped(const std::string& text)
{
    return FromStd(text).toHtmlEscaped();
}

QString Table(const quilvar::SheetTable& table)
{
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "style=\"border-collapse:collapse\"><tr>");
    for (const quilvar::SheetColumn& column : table.columns)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(column.heading));
    html += QStringLiteral("</tr>");
    for (const std::vector<std::string>& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (std::size_t cell = 0; cell < row.size(); ++cell) {
            const bool right
                = cell < table.columns.size() && table.columns[cell].align == quilvar::CellAlign::Right;
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(right ? "right" : "left", Escaped(row[cell]));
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

} // namespace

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
    return document;
}
