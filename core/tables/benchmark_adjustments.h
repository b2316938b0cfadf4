// SPDX-License-Identifier: Apache-2.0
// The People's Bank of China benchmark lending rates, one row for each of the 40
// adjustments from 1991-04-21 to 2015-10-24, the last before the LPR took over.
#pragma once

#include "core/calendar.h"
#include "core/tables/table_checks.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quilvar::tables {

struct BenchmarkRow {
    Date from; // in force from this day to the day before the next row's
    std::array<double, 5> rates; // per cent a year, in the order of the columns below
};

// Columns: up to 6 months, up to 1 year, 1 to 3 years, 3 to 5 years, over 5 years.
// clang-format off
inline constexpr BenchmarkRow kBenchmarkRows[] = {
    { MakeDate(1991,  4, 21), {  8.10,  8.64,  9.00,  9.54,  9.72 } }, // 1
    { MakeDate(1993,  5, 15), {  8.82,  9.36, 10.80, 12.06, 12.24 } }, // 2
    { MakeDate(1993,  7, 11), {  9.00, 10.98, 12.24, 13.86, 14.04 } }, // 3
    { MakeDate(1995,  1,  1), {  9.00, 10.98, 12.96, 14.58, 14.76 } }, // 4
    { MakeDate(1995,  7,  1), { 10.08, 12.06, 13.50, 15.12, 15.30 } }, // 5
    { MakeDate(1996,  5,  1), {  9.72, 10.98, 13.14, 14.94, 15.12 } }, // 6
    { MakeDate(1996,  8, 23), {  9.18, 10.08, 10.98, 11.70, 12.42 } }, // 7
    { MakeDate(1997, 10, 23), {  7.65,  8.64,  9.36,  9.90, 10.53 } }, // 8
    { MakeDate(1998,  3, 25), {  7.02,  7.92,  9.00,  9.72, 10.35 } }, // 9
    { MakeDate(1998,  7,  1), {  6.57,  6.93,  7.11,  7.65,  8.01 } }, // 10
    { MakeDate(1998, 12,  7), {  6.12,  6.39,  6.66,  7.20,  7.56 } }, // 11
    { MakeDate(1999,  6, 10), {  5.58,  5.85,  5.94,  6.03,  6.21 } }, // 12
    { MakeDate(2002,  2, 21), {  5.04,  5.31,  5.49,  5.58,  5.76 } }, // 13
    { MakeDate(2004, 10, 29), {  5.22,  5.58,  5.76,  5.85,  6.12 } }, // 14
    { MakeDate(2006,  4, 28), {  5.40,  5.85,  6.03,  6.12,  6.39 } }, // 15
    { MakeDate(2006,  8, 19), {  5.58,  6.12,  6.30,  6.48,  6.84 } }, // 16
    { MakeDate(2007,  3, 18), {  5.67,  6.39,  6.57,  6.75,  7.11 } }, // 17
    { MakeDate(2007,  5, 19), {  5.85,  6.57,  6.75,  6.93,  7.20 } }, // 18
    { MakeDate(2007,  7, 21), {  6.03,  6.84,  7.02,  7.20,  7.38 } }, // 19
    { MakeDate(2007,  8, 22), {  6.21,  7.02,  7.20,  7.38,  7.56 } }, // 20
    { MakeDate(2007,  9, 15), {  6.48,  7.29,  7.47,  7.65,  7.83 } }, // 21
    { MakeDate(2007, 12, 21), {  6.57,  7.47,  7.56,  7.74,  7.83 } }, // 22
    { MakeDate(2008,  9, 16), {  6.21,  7.20,  7.29,  7.56,  7.74 } }, // 23
    { MakeDate(2008, 10,  9), {  6.12,  6.93,  7.02,  7.29,  7.47 } }, // 24
    { MakeDate(2008, 10, 30), {  6.03,  6.66,  6.75,  7.02,  7.20 } }, // 25
    { MakeDate(2008, 11, 27), {  5.04,  5.58,  5.67,  5.94,  6.12 } }, // 26
    { MakeDate(2008, 12, 23), {  4.86,  5.31,  5.40,  5.76,  5.94 } }, // 27
    { MakeDate(2010, 10, 20), {  5.10,  5.56,  5.60,  5.96,  6.14 } }, // 28
    { MakeDate(2010, 12, 26), {  5.35,  5.81,  5.85,  6.22,  6.40 } }, // 29
    { MakeDate(2011,  2,  9), {  5.60,  6.06,  6.10,  6.45,  6.60 } }, // 30
    { MakeDate(2011,  4,  6), {  5.85,  6.31,  6.40,  6.65,  6.80 } }, // 31
    { MakeDate(2011,  7,  7), {  6.10,  6.56,  6.65,  6.90,  7.05 } }, // 32
    { MakeDate(2012,  6,  8), {  5.85,  6.31,  6.40,  6.65,  6.80 } }, // 33
    { MakeDate(2012,  7,  6), {  5.60,  6.00,  6.15,  6.40,  6.55 } }, // 34
    { MakeDate(2014, 11, 22), {  5.60,  5.60,  6.00,  6.00,  6.15 } }, // 35
    { MakeDate(2015,  3,  1), {  5.35,  5.35,  5.75,  5.75,  5.90 } }, // 36
    { MakeDate(2015,  5, 11), {  5.10,  5.10,  5.50,  5.50,  5.65 } }, // 37
    { MakeDate(2015,  6, 28), {  4.85,  4.85,  5.25,  5.25,  5.40 } }, // 38
    { MakeDate(2015,  8, 26), {  4.60,  4.60,  5.00,  5.00,  5.15 } }, // 39
    { MakeDate(2015, 10, 24), {  4.35,  4.35,  4.75,  4.75,  4.90 } }, // 40
};
// clang-format on

// A loan for longer never costs less; every rate in hundredths of a per cent.
constexpr bool RatesRiseWithTheTerm()
{
    return std::ranges::all_of(kBenchmarkRows, [](const BenchmarkRow& row) {
        return std::ranges::is_sorted(row.rates)
            && std::ranges::all_of(row.rates, [](double rate) { return InHundredths(rate); });
    });
}

static_assert(std::size(kBenchmarkRows) == 40);
static_assert(kBenchmarkRows[0].from == MakeDate(1991, 4, 21));
static_assert(std::end(kBenchmarkRows)[-1].from == MakeDate(2015, 10, 24));
static_assert(RealDatesInOrder(kBenchmarkRows, &BenchmarkRow::from));
static_assert(RatesRiseWithTheTerm());

} // namespace quilvar::tables
