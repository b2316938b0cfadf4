// SPDX-License-Identifier: Apache-2.0
// The calculation sheet: one calculation written out for the case file, with its inputs,
// its method and legal basis, its result and its working, built from the same core calls
// and texts as the tab or dialog that shows the calculation, so the two cannot disagree.
//
// A sheet is a small document that lays out as it reads: a title, the date it was made,
// numbered sections of label/value fields, paragraphs, at most one table and notes under
// it, then the disclaimer of the status band. The UI lays it out for print and PDF and
// SheetPlainText writes it for the clipboard. The date made is a parameter: core never
// reads the clock.
//
// Each tab and the fee allocation dialog make one call with what their controls hold
// (one header a kind of sheet in this folder). The call returns the sheet, or, when the
// tab shows no result for those inputs, a message that says why and no sheet.
#pragma once

#include "core/calendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// The status band's text, which closes every sheet.
inline constexpr std::string_view kDisclaimerText
    = "本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。";

enum class SheetKind {
    AcceptanceFee, // 诉讼费用计算书
    ApplicationFee, // 申请费计算书
    DelayedInterest, // 迟延履行期间债务利息计算书
    AgreedRateDamages, // 违约金计算书
    BenchmarkInterest, // 逾期利息计算书
    LprInterest, // LPR利息计算书
    Deadline, // 期限计算书
    FeeAllocation, // 诉讼费用负担计算书
    Ledger, // 还款冲抵计算书
};

std::string_view SheetTitle(SheetKind kind);

// What the preview says when a sheet cannot be saved where the user chose: the path whole.
std::string SaveFailedText(std::string_view pathText);

// "诉讼费用计算书-2026-12-15": the title and the date made, for the name of a saved file.
std::string SheetFileStem(SheetKind kind, Date madeOn);

struct SheetField {
    std::string label; // without the colon: the layout adds it
    std::string value;
    bool operator==(const SheetField&) const = default;
};

enum class CellAlign { Left, Right };

struct SheetColumn {
    std::string heading;
    CellAlign align = CellAlign::Left; // figures stand right
    bool operator==(const SheetColumn&) const = default;
};

struct SheetTable {
    std::vector<SheetColumn> columns;
    std::vector<std::vector<std::string>> rows; // as many cells as columns
    bool operator==(const SheetTable&) const = default;
};

// Laid out in this order: heading, fields, paragraphs, table, notes.
struct SheetSection {
    std::string heading; // "一、基本情况"
    std::vector<SheetField> fields {};
    std::vector<std::string> paragraphs {};
    std::optional<SheetTable> table {};
    std::vector<std::string> notes {}; // under the table: the sum, remarks
    bool operator==(const SheetSection&) const = default;
};

struct CalculationSheet {
    SheetKind kind = SheetKind::AcceptanceFee;
    std::string title; // SheetTitle(kind)
    std::string madeOnText; // "制作日期：2026年12月15日"
    std::vector<SheetSection> sections;
    std::string disclaimer; // kDisclaimerText
    std::string fileStem; // SheetFileStem(kind, madeOn)
    bool operator==(const CalculationSheet&) const = default;
};

struct SheetOutcome {
    std::optional<CalculationSheet> sheet {};
    std::string message {}; // why there is no sheet; empty when there is one
};

// How a table's cells are separated in the plain text: tabs (a word processor turns the
// lines into a table, a spreadsheet takes them cell by cell), or blanks that line the
// columns up in a fixed-width font, counting a Chinese character two columns wide.
enum class SheetTextLayout { Tabs, Aligned };

// The whole sheet as lines ending in "\n": title, date made, each section after a blank
// line (fields as "label：value"), and the disclaimer last.
std::string SheetPlainText(const CalculationSheet& sheet, SheetTextLayout layout = SheetTextLayout::Tabs);

// Columns a text takes in a fixed-width Chinese font: two for every character from
// U+1100 on and for the symbols such a font draws wide (× ÷ ° ± · §), one for the rest.
int TextDisplayWidth(std::string_view text);

} // namespace quilvar
