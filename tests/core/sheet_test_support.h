// SPDX-License-Identifier: Apache-2.0
// What the tests of the calculation sheets share: the date made, and finding a section, a
// field and a column of a sheet.
#pragma once

#include "core/number_text.h"
#include "core/sheets/sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar::test {

using Texts = std::vector<std::string>;

inline constexpr Date kMadeOn = MakeDate(2026, 12, 15);

// The section whose heading ends with the name, after its number.
inline const SheetSection& Section(const CalculationSheet& sheet, std::string_view name)
{
    const auto found = std::ranges::find_if(sheet.sections,
        [&](const SheetSection& section) { return section.heading.ends_with("、" + std::string(name)); });
    if (found == sheet.sections.end())
        throw std::logic_error("no section " + std::string(name));
    return *found;
}

inline std::string Field(const SheetSection& section, std::string_view label)
{
    const auto found
        = std::ranges::find_if(section.fields, [&](const SheetField& field) { return field.label == label; });
    return found == section.fields.end() ? "(none)" : found->value;
}

inline Texts Column(const SheetSection& section, std::size_t column)
{
    Texts cells;
    if (section.table) {
        for (const auto& row : section.table->rows)
            cells.push_back(row.at(column));
    }
    return cells;
}

inline long long Fen(const std::string& text)
{
    return std::llround(ParseDecimal(text) * 100);
}

inline long long FenSum(const Texts& texts)
{
    long long sum = 0;
    for (const std::string& text : texts)
        sum += Fen(text);
    return sum;
}

inline CalculationSheet SheetOf(SheetOutcome outcome)
{
    if (!outcome.sheet)
        throw std::logic_error("no sheet: " + outcome.message);
    return std::move(*outcome.sheet);
}

// Every amount of a sweep over the band edges: the fees of the working add up to the fee
// the tab shows, to the fen, however the one-step formula rounded.
inline std::vector<std::string> SweepAmountTexts()
{
    std::vector<std::string> texts;
    for (const double bound : { 1000.0, 10000.0, 50000.0, 100000.0, 200000.0, 500000.0, 896000.0, 1000000.0,
             2000000.0, 5000000.0, 10000000.0, 20000000.0 }) {
        for (const double offset : { -0.01, 0.0, 0.01, 0.21, 0.33 })
            texts.push_back(FormatFixed2(bound + offset));
    }
    for (int i = 0; i <= 600; ++i)
        texts.push_back(FormatFixed2(0.01 * std::pow(10.0, 10.0 * i / 600)));
    return texts;
}

} // namespace quilvar::test
