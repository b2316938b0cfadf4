// SPDX-License-Identifier: Apache-2.0
// The loan prime rate (贷款市场报价利率, LPR) as the National Interbank Funding Center has
// published it each month since the reform of 2019-08-20: per cent a year, one-year and
// over five years, each publication in force from its date.
#pragma once

#include "core/calendar.h"
#include "core/tables/table_checks.h"

#include <chrono>
#include <iterator>

namespace quilvar::tables {

// One row for each publication, both rates in per cent a year. The rates are long double, where
// the benchmark rows use double. A row stays in force until the next row's date.
struct PublishedLpr {
    // The day the publication takes effect; the check below allows exactly one per calendar month.
    Date date;
    // The one-year rate; the check requires it in hundredths of a per cent.
    long double oneYear;
    // The over-five-years rate; it may equal the one-year rate but never fall below it.
    long double overFiveYears;
};

// clang-format off
inline constexpr PublishedLpr kLprPublications[] = {
    { MakeDate(2019,  8, 20), 4.25L, 4.85L },
    { MakeDate(2019,  9, 20), 4.20L, 4.85L },
    { MakeDate(2019, 10, 21), 4.20L, 4.85L },
    { MakeDate(2019, 11, 20), 4.15L, 4.80L },
    { MakeDate(2019, 12, 20), 4.15L, 4.80L },
    { MakeDate(2020,  1, 20), 4.15L, 4.80L },
    { MakeDate(2020,  2, 20), 4.05L, 4.75L },
    { MakeDate(2020,  3, 20), 4.05L, 4.75L },
    { MakeDate(2020,  4, 20), 3.85L, 4.65L },
    { MakeDate(2020,  5, 20), 3.85L, 4.65L },
    { MakeDate(2020,  6, 22), 3.85L, 4.65L },
    { MakeDate(2020,  7, 20), 3.85L, 4.65L },
    { MakeDate(2020,  8, 20), 3.85L, 4.65L },
    { MakeDate(2020,  9, 21), 3.85L, 4.65L },
    { MakeDate(2020, 10, 20), 3.85L, 4.65L },
    { MakeDate(2020, 11, 20), 3.85L, 4.65L },
    { MakeDate(2020, 12, 21), 3.85L, 4.65L },
    { MakeDate(2021,  1, 20), 3.85L, 4.65L },
    { MakeDate(2021,  2, 22), 3.85L, 4.65L },
    { MakeDate(2021,  3, 22), 3.85L, 4.65L },
    { MakeDate(2021,  4, 20), 3.85L, 4.65L },
    { MakeDate(2021,  5, 20), 3.85L, 4.65L },
    { MakeDate(2021,  6, 21), 3.85L, 4.65L },
    { MakeDate(2021,  7, 20), 3.85L, 4.65L },
    { MakeDate(2021,  8, 20), 3.85L, 4.65L },
    { MakeDate(2021,  9, 22), 3.85L, 4.65L },
    { MakeDate(2021, 10, 20), 3.85L, 4.65L },
    { MakeDate(2021, 11, 22), 3.85L, 4.65L },
    { MakeDate(2021, 12, 20), 3.80L, 4.65L },
    { MakeDate(2022,  1, 20), 3.70L, 4.60L },
    { MakeDate(2022,  2, 21), 3.70L, 4.60L },
    { MakeDate(2022,  3, 21), 3.70L, 4.60L },
    { MakeDate(2022,  4, 20), 3.70L, 4.60L },
    { MakeDate(2022,  5, 20), 3.70L, 4.45L },
    { MakeDate(2022,  6, 20), 3.70L, 4.45L },
    { MakeDate(2022,  7, 20), 3.70L, 4.45L },
    { MakeDate(2022,  8, 22), 3.65L, 4.30L },
    { MakeDate(2022,  9, 20), 3.65L, 4.30L },
    { MakeDate(2022, 10, 20), 3.65L, 4.30L },
    { MakeDate(2022, 11, 21), 3.65L, 4.30L },
    { MakeDate(2022, 12, 20), 3.65L, 4.30L },
    { MakeDate(2023,  1, 20), 3.65L, 4.30L },
    { MakeDate(2023,  2, 20), 3.65L, 4.30L },
    { MakeDate(2023,  3, 20), 3.65L, 4.30L },
    { MakeDate(2023,  4, 20), 3.65L, 4.30L },
    { MakeDate(2023,  5, 22), 3.65L, 4.30L },
    { MakeDate(2023,  6, 20), 3.55L, 4.20L },
    { MakeDate(2023,  7, 20), 3.55L, 4.20L },
    { MakeDate(2023,  8, 21), 3.45L, 4.20L },
    { MakeDate(2023,  9, 20), 3.45L, 4.20L },
    { MakeDate(2023, 10, 20), 3.45L, 4.20L },
    { MakeDate(2023, 11, 20), 3.45L, 4.20L },
    { MakeDate(2023, 12, 20), 3.45L, 4.20L },
    { MakeDate(2024,  1, 22), 3.45L, 4.20L },
    { MakeDate(2024,  2, 20), 3.45L, 3.95L },
    { MakeDate(2024,  3, 20), 3.45L, 3.95L },
    { MakeDate(2024,  4, 22), 3.45L, 3.95L },
    { MakeDate(2024,  5, 20), 3.45L, 3.95L },
    { MakeDate(2024,  6, 20), 3.45L, 3.95L },
    { MakeDate(2024,  7, 22), 3.35L, 3.85L },
    { MakeDate(2024,  8, 20), 3.35L, 3.85L },
    { MakeDate(2024,  9, 20), 3.35L, 3.85L },
    { MakeDate(2024, 10, 21), 3.10L, 3.60L },
    { MakeDate(2024, 11, 20), 3.10L, 3.60L },
    { MakeDate(2024, 12, 20), 3.10L, 3.60L },
    { MakeDate(2025,  1, 20), 3.10L, 3.60L },
    { MakeDate(2025,  2, 20), 3.10L, 3.60L },
    { MakeDate(2025,  3, 20), 3.10L, 3.60L },
    { MakeDate(2025,  4, 21), 3.10L, 3.60L },
    { MakeDate(2025,  5, 20), 3.00L, 3.50L },
    { MakeDate(2025,  6, 20), 3.00L, 3.50L },
    { MakeDate(2025,  7, 21), 3.00L, 3.50L },
    { MakeDate(2025,  8, 20), 3.00L, 3.50L },
    { MakeDate(2025,  9, 22), 3.00L, 3.50L },
    { MakeDate(2025, 10, 20), 3.00L, 3.50L },
    { MakeDate(2025, 11, 20), 3.00L, 3.50L },
    { MakeDate(2025, 12, 22), 3.00L, 3.50L },
    { MakeDate(2026,  1, 20), 3.00L, 3.50L },
    { MakeDate(2026,  2, 24), 3.00L, 3.50L },
    { MakeDate(2026,  3, 20), 3.00L, 3.50L },
    { MakeDate(2026,  4, 20), 3.00L, 3.50L },
    { MakeDate(2026,  5, 20), 3.00L, 3.50L },
    { MakeDate(2026,  6, 22), 3.00L, 3.50L },
    { MakeDate(2026,  7, 20), 3.00L, 3.50L },
    { MakeDate(2026,  8, 20), 3.00L, 3.50L },
    { MakeDate(2026,  9, 20), 3.00L, 3.50L },
    { MakeDate(2026, 10, 20), 3.00L, 3.50L },
    { MakeDate(2026, 11, 20), 3.00L, 3.50L },
};
// clang-format on

// One publication a month, none left out; the longer term never below the shorter; each
// rate in hundredths of a per cent.
constexpr bool MonthlyPublications()
{
    // Bound by reference to the table, so the loop reads the rows in place.
    const auto& rows = kLprPublications;
    // Reduces a date to its year and month, so the day (20 to 24 in the table) does not affect the
    // monthly check.
    const auto monthOf = [](Date date) { return date.year() / date.month(); };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Both rates must pass InHundredths, and the longer term must not be lower; any row
        // breaking either rule ends the check.
        if (!InHundredths(rows[i].oneYear) || !InHundredths(rows[i].overFiveYears)
            || rows[i].overFiveYears < rows[i].oneYear)
            return false;
        // Each row must fall in the month after the row before it. year_month plus one month rolls
        // December over into January, so a skipped or repeated month fails. The first row has no
        // predecessor and is skipped.
        if (i > 0 && monthOf(rows[i].date) != monthOf(rows[i - 1].date) + std::chrono::months { 1 })
            return false;
    }
    return true;
}

// The row count is pinned, so a row added or removed needs this number changed too.
static_assert(std::size(kLprPublications) == 88);
// Anchors the first row, so a row cannot slip in before the start of the series unnoticed.
static_assert(kLprPublications[0].date == MakeDate(2019, 8, 20));
// The build fails if RealDatesInOrder rejects the date column.
static_assert(RealDatesInOrder(kLprPublications, &PublishedLpr::date));
// Ordered dates alone would allow a gap of months; this adds the one-a-month rule.
static_assert(MonthlyPublications());

} // namespace quilvar::tables
