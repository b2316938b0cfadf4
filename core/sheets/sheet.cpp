// SPDX-License-Identifier: Apache-2.0
// The titles of the sheets and their plain text.
#include "core/sheets/sheet.h"

#include <algorithm>

namespace quilvar {

// Every enumerator returns its title. The empty view after the switch is reached only by a value
// outside them.
std::string_view SheetTitle(SheetKind kind)
{
    switch (kind) {
    case SheetKind::AcceptanceFee:
        return "诉讼费用计算书";
    case SheetKind::ApplicationFee:
        return "申请费计算书";
    case SheetKind::DelayedInterest:
        return "迟延履行期间债务利息计算书";
    case SheetKind::AgreedRateDamages:
        return "违约金计算书";
    case SheetKind::BenchmarkInterest:
        return "逾期利息计算书";
    case SheetKind::LprInterest:
        return "LPR利息计算书";
    case SheetKind::Deadline:
        return "期限计算书";
    case SheetKind::FeeAllocation:
        return "诉讼费用负担计算书";
    case SheetKind::Ledger:
        return "还款冲抵计算书";
    }
    return {};
}

std::string SaveFailedText(std::string_view pathText)
{
    return "无法保存到" + std::string(pathText) + "，该处原有的文件未改动。";
}

std::string SheetFileStem(SheetKind kind, Date madeOn)
{
    // For a Ledger sheet made on 2026-12-15, the stem is "还款冲抵计算书-2026-12-15".
    return std::string(SheetTitle(kind)) + "-" + DateIso(madeOn);
}

namespace {

// The code point at text[i], advancing i past it; a stray byte counts as one column.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte sets the length: below 0x80 one, from 0xC0 two, from 0xE0 three, from 0xF0
    // four. A continuation byte standing as a lead counts as one.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text consumes only its lead byte and returns it as it
    // is.
    if (length == 1 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return lead;
    }
    // The mask 0x7F >> length keeps the lead's payload bits, 0x0F for length 3. So "中" (E4 B8 AD)
    // becomes 0x4000 | 0xE00 | 0x2D = 0x4E2D.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    return code;
}

int CodePointWidth(char32_t code)
{
    if (code < 0x80)
        return 1;
    // These symbols lie below U+1100 yet are drawn two columns wide, so they are caught before the
    // range test.
    switch (code) {
    case U'§':
    case U'°':
    case U'±':
    case U'·':
    case U'×':
    case U'÷':
        return 2;
    default:
        break;
    }
    // Everything else below U+1100 takes one column.
    if (code < 0x1100)
        return 1;
    // The half-width forms of the full-width block.
    if ((code >= 0xFF61 && code <= 0xFFDC) || (code >= 0xFFE8 && code <= 0xFFEE))
        return 1;
    return 2;
}

std::string Padded(const std::string& cell, int width, CellAlign align)
{
    // A cell already as wide as the column or wider gets no blanks.
    const std::string blanks(static_cast<std::size_t>(std::max(0, width - TextDisplayWidth(cell))), ' ');
    return align == CellAlign::Right ? blanks + cell : cell + blanks;
}

std::string WithoutTrailingBlanks(std::string line)
{
    // This strips the padding a left-aligned last column leaves at the end of a line.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

void AppendTable(std::string& text, const SheetTable& table, SheetTextLayout layout)
{
    std::vector<std::vector<std::string>> lines;
    lines.reserve(table.rows.size() + 1);
    std::vector<std::string> headings;
    for (const SheetColumn& column : table.columns)
        headings.push_back(column.heading);
    lines.push_back(std::move(headings));
    lines.insert(lines.end(), table.rows.begin(), table.rows.end());

    // In the Tabs layout the cells are joined by tabs with no padding or width counting.
    if (layout == SheetTextLayout::Tabs) {
        for (const std::vector<std::string>& cells : lines) {
            for (std::size_t c = 0; c < cells.size(); ++c)
                text += (c > 0 ? "\t" : "") + cells[c];
            text += "\n";
        }
        return;
    }
    // Each column is as wide as its widest cell, heading included. Cells beyond the number of
    // columns are ignored.
    std::vector<int> widths(table.columns.size(), 0);
    for (const std::vector<std::string>& cells : lines) {
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], TextDisplayWidth(cells[c]));
    }
    for (const std::vector<std::string>& cells : lines) {
        std::string line;
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            if (c > 0)
                line += "  ";
            line += Padded(cells[c], widths[c], table.columns[c].align);
        }
        text += WithoutTrailingBlanks(std::move(line)) + "\n";
    }
}

} // namespace

// Widths are added code point by code point: "期限1" takes 2 + 2 + 1 = 5 columns.
int TextDisplayWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();)
        width += CodePointWidth(NextCodePoint(text, i));
    return width;
}

std::string SheetPlainText(const CalculationSheet& sheet, SheetTextLayout layout)
{
    // The title and the date line come first, each section follows a blank line, and the
    // disclaimer comes last after another blank line.
    std::string text = sheet.title + "\n" + sheet.madeOnText + "\n";
    for (const SheetSection& section : sheet.sections) {
        text += "\n" + section.heading + "\n";
        for (const SheetField& field : section.fields)
            text += field.label + "：" + field.value + "\n";
        for (const std::string& paragraph : section.paragraphs)
            text += paragraph + "\n";
        if (section.table)
            AppendTable(text, *section.table, layout);
        for (const std::string& note : section.notes)
            text += note + "\n";
    }
    text += "\n" + sheet.disclaimer + "\n";
    return text;
}

} // namespace quilvar
