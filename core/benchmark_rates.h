// SPDX-License-Identifier: Apache-2.0
// The People's Bank of China benchmark lending rates, one row per adjustment, and the
// lookups that segmented overdue interest makes on them.
//
// The table is compiled in and never changes at run time. Row k is in force from its
// adjustment date up to the day before row k+1's; the last row stays in force for every
// later date. A loan-term tier is chosen from the length of a whole period, and every
// segment of that period is then charged in the same tier's column.
#pragma once

#include "core/calendar.h"

#include <array>
#include <span>
#include <string_view>

namespace quilvar {

enum class RateTier { UpTo6Months, UpTo1Year, UpTo3Years, UpTo5Years, Over5Years };

// The first day any rate is known, and the first day on which courts take the loan prime
// rate as the same-period rate instead.
inline constexpr Date kFirstBenchmarkDay = MakeDate(1991, 4, 21);
inline constexpr Date kFirstLprDay = MakeDate(2019, 8, 20);

// Every adjustment from 1991-04-21 to 2015-10-24, the last before the loan prime rate took
// over as the same-period rate on 2019-08-20.
inline constexpr int kBenchmarkRowCount = 40;

// 0 before the first adjustment (1991-04-21); otherwise the last row whose adjustment date
// is on or before the date, so an adjustment date belongs to the row it starts.
int BenchmarkRowOfDate(Date date);

// Takes the span exactly as DateDiffYmd gives it for the whole period. Exactly six months,
// one, three or five years stay in the shorter tier; one day more moves up.
RateTier RateTierOfPeriod(int years, int months, int days);

// Per cent per year (5.60 is 5.60 %). Rows 1 to kBenchmarkRowCount; throws
// std::out_of_range for any other row.
double BenchmarkRate(int row, RateTier tier);

// The first day a row is in force. Rows 1 to kBenchmarkRowCount; throws std::out_of_range
// for any other row.
Date BenchmarkAdjustmentDate(int row);

struct BenchmarkAdjustment {
    Date from;
    std::array<long double, 5> rates; // per cent per year, indexed by RateTier
};

// All kBenchmarkRowCount rows in date order. Each rate is the nearest extended value to
// the published two-decimal figure (a widened double lies a little off it).
std::span<const BenchmarkAdjustment> AllBenchmarkAdjustments();

// "六个月以内（含六个月）" ... "五年以上", as the result text names the tier.
std::string_view RateTierName(RateTier tier);

} // namespace quilvar
