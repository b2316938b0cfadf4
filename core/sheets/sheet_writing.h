// SPDX-License-Identifier: Apache-2.0
// What every kind of sheet is written with: the refusals, the sheet and its numbered
// sections, the amount as typed and in capital numerals, and sums of rounded items.
#pragma once

#include "core/calendar.h"
#include "core/sheets/sheet.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar::sheets {

inline constexpr std::string_view kNoAmountMessage = "请先输入标的金额。";
inline constexpr std::string_view kDatesOutOfOrderMessage = "日期选择有误：起算日不能晚于截止日。";

SheetOutcome Refused(std::string message);
SheetOutcome Made(CalculationSheet sheet);
// "标的金额“12a”不是有效的数字。", naming the entry and quoting its text.
SheetOutcome RefusedAsNoNumber(std::string_view entry, std::string_view text);

// Without the blanks and control characters at either end, as the entry shows the text.
std::string Trimmed(std::string_view text);
// In Chinese quotation marks: “12a”.
std::string Quoted(std::string_view text);

// A sheet of the kind with its title, the date made, the disclaimer and the file stem.
CalculationSheet NewSheet(SheetKind kind, Date madeOn);
// A section headed "一、" + name, "二、" + name ...; the reference holds until the next
// section is added.
SheetSection& AddSection(CalculationSheet& sheet, std::string_view name);

// The amount's two fields: as typed, and in capital numerals as the amount band echoes it.
void AddAmountFields(
    SheetSection& section, std::string_view label, std::string_view amountText, double amount);
// "2015年1月1日至2016年1月1日".
std::string DatesText(Date start, Date end);

// A "0.00" text in fen; nothing for another text, or one too long to count in fen.
std::optional<long long> FenOf(std::string_view text);
std::string FenText(long long fen);
// The sum in fen of "0.00" texts; nothing when one of them is not such a text.
std::optional<long long> FenSum(std::span<const std::string> terms);

std::string Joined(const std::vector<std::string>& terms, std::string_view separator);

// The total under a list of rounded items: "合计：a + b = total", or, where the total added
// up from unrounded items misses the sum of the items as shown, the note that says why.
std::vector<std::string> SumNotes(const std::vector<std::string>& terms, const std::string& total);

} // namespace quilvar::sheets
