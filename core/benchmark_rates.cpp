// SPDX-License-Identifier: Apache-2.0
#include "core/benchmark_rates.h"

#include "core/tables/benchmark_adjustments.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>

namespace quilvar {
namespace {

using tables::BenchmarkRow;
using tables::kBenchmarkRows;

// Both the lookups and the converted table index the source rows by kBenchmarkRowCount, so a table
// of any other length fails to compile.
static_assert(std::size(kBenchmarkRows) == kBenchmarkRowCount);

// The published figures have two decimals: taken back from hundredths they are the nearest
// extended values to the decimal figures, not widened doubles that lie a little off them.
constexpr std::array<BenchmarkAdjustment, kBenchmarkRowCount> kAdjustments = [] {
    std::array<BenchmarkAdjustment, kBenchmarkRowCount> adjustments {};
    for (std::size_t row = 0; row < adjustments.size(); ++row) {
        adjustments[row].from = kBenchmarkRows[row].from;
        for (std::size_t tier = 0; tier < adjustments[row].rates.size(); ++tier) {
            // Rounds to whole hundredths by adding 0.5 and truncating, which suits these
            // non-negative rates: a double lying just under 5.60 gives 559.99… + 0.5, truncated to
            // 560.
            const auto hundredths = static_cast<long long>(kBenchmarkRows[row].rates[tier] * 100 + 0.5);
            // Dividing in long double gives the extended value nearest the two-decimal figure, not
            // the double's own error widened.
            adjustments[row].rates[tier] = hundredths / 100.0L;
        }
    }
    return adjustments;
}();

const BenchmarkRow& RowAt(int row)
{
    // Rows are numbered from 1. Row 0, which BenchmarkRowOfDate gives for dates before the table,
    // has no rates.
    if (row < 1 || row > kBenchmarkRowCount)
        throw std::out_of_range("benchmark rate row " + std::to_string(row) + " does not exist");
    return kBenchmarkRows[row - 1];
}

} // namespace

int BenchmarkRowOfDate(Date date)
{
    // upper_bound compares on the from field only and finds the first row whose adjustment date is
    // after the date.
    const auto after
        = std::ranges::upper_bound(kBenchmarkRows, date, std::ranges::less {}, &BenchmarkRow::from);
    // The offset counts the rows already in force, which is the 1-based number of the last one. A
    // date equal to row 3's adjustment date stops at index 3 and so gives row 3.
    return static_cast<int>(after - std::ranges::begin(kBenchmarkRows));
}

RateTier RateTierOfPeriod(int years, int months, int days)
{
    // Under one year, 6 months 0 days stays in the shortest tier, while 6 months 1 day moves to
    // UpTo1Year.
    if (years < 1)
        return months < 6 || (months == 6 && days == 0) ? RateTier::UpTo6Months : RateTier::UpTo1Year;
    // A whole number of years belongs to the tier that ends there.
    const bool wholeYears = months == 0 && days == 0;
    switch (years) {
    case 1:
        return wholeYears ? RateTier::UpTo1Year : RateTier::UpTo3Years;
    case 2:
        return RateTier::UpTo3Years;
    case 3:
        return wholeYears ? RateTier::UpTo3Years : RateTier::UpTo5Years;
    case 4:
        return RateTier::UpTo5Years;
    case 5:
        return wholeYears ? RateTier::UpTo5Years : RateTier::Over5Years;
    default:
        return RateTier::Over5Years;
    }
}

double BenchmarkRate(int row, RateTier tier)
{
    // The tier's enumerator order is its column index within the row.
    return RowAt(row).rates[static_cast<std::size_t>(tier)];
}

Date BenchmarkAdjustmentDate(int row)
{
    return RowAt(row).from;
}

std::span<const BenchmarkAdjustment> AllBenchmarkAdjustments()
{
    return kAdjustments;
}

std::string_view RateTierName(RateTier tier)
{
    switch (tier) {
    case RateTier::UpTo6Months:
        return "六个月以内（含六个月）";
    case RateTier::UpTo1Year:
        return "六个月至一年（含一年）";
    case RateTier::UpTo3Years:
        return "一至三年（含三年）";
    case RateTier::UpTo5Years:
        return "三至五年（含五年）";
    case RateTier::Over5Years:
        return "五年以上";
    }
    // Reached only for a value outside the enumerators, and gives an empty view.
    return {};
}

} // namespace quilvar
