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
// Each tab and the fee allocation dialog make one call with what their controls hold. The
// call returns the sheet, or, when the tab shows no result for those inputs, a message
// that says why and no sheet.
#pragma once

#include "core/calendar.h"
#include "core/fees.h"
#include "core/interest.h"
#include "core/lpr_tab.h"

#include <array>
#include <optional>
#include <span>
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
};

std::string_view SheetTitle(SheetKind kind);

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

// "受理费": the amount entry's text, the bases the tab read, the options chosen. The
// results are the three slots' texts; the working shows each fee band by band.
struct AcceptanceFeeSheetInput {
    std::string_view amountText {};
    int divorceBase = 50;
    int personalityBase = 100;
    FeeScope scope = FeeScope::Full;
    DisplayMode mode = DisplayMode::Digits;
};
SheetOutcome AcceptanceFeeSheet(const AcceptanceFeeSheetInput& input, Date madeOn);

// "申请费": the three slots' texts, and each fee band by band (the preservation fee with
// its ceiling, the payment-order fee as a third of the property-case fee).
SheetOutcome ApplicationFeeSheet(std::string_view amountText, DisplayMode mode, Date madeOn);

// "迟延利息": the memo's figures (days, rate, interest as the memo writes it).
SheetOutcome DelayedInterestSheet(std::string_view amountText, Date start, Date end, Date madeOn);

// "违约金", with DamagesTabView's inputs: an agreed rate gives the 违约金计算书, no agreed
// rate the 逾期利息计算书 at the benchmark rates with every segment as the memo shows it.
SheetOutcome DamagesSheet(std::string_view amountText, std::string_view rateText,
    std::optional<DamagesRateOption> agreedRate, Date start, Date end, Date madeOn);

// "LPR利息": what LprInterestTabView is given; every period as its memo shows it.
SheetOutcome LprInterestSheet(const LprTabInput& input, Date madeOn);

// "日期计算": the start date, the day count's text and the two lists of "set", as the
// deadline calculation reads them. A deadline picked on the tab writes its day count, so
// this covers the interval too.
SheetOutcome DeadlineSheet(Date start, std::string_view dayCountText, std::span<const std::string> daysOff,
    std::span<const std::string> workingDays, Date madeOn);

// The fee allocation dialog, as it shows itself: the amount and fee labels, the four rows
// and the four shares. The shares and the summary are those the dialog shows, since its
// rows cascade and only the shares it wrote last count.
struct FeeAllocationSheetInput {
    std::string_view caseName {}; // the row name that opened the dialog ("财产案件"); may be empty
    std::string_view amountText {}; // LBD
    std::string_view feeText {}; // LQDV
    std::array<std::string_view, 4> rowTexts {}; // Edit1 .. Edit4
    std::array<std::string_view, 4> shareTexts {}; // L1 .. L4
};
SheetOutcome FeeAllocationSheet(const FeeAllocationSheetInput& input, Date madeOn);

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
