// SPDX-License-Identifier: Apache-2.0
#include "core/benchmark_rates.h"
#include "core/number_text.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

namespace quilvar {
namespace {

// Row 0 covers every date before the first adjustment on 1991-04-21. Row 40 runs from 2015-10-24
// with no end, up to 9999-12-31.
TEST(BenchmarkRates, RowOfDate)
{
    const struct {
        Date date;
        int row;
    } cases[] = {
        { MakeDate(1900, 1, 1), 0 },
        { MakeDate(1991, 4, 20), 0 },
        { MakeDate(1991, 4, 21), 1 },
        { MakeDate(2007, 12, 20), 21 },
        { MakeDate(2007, 12, 21), 22 },
        { MakeDate(2014, 11, 21), 34 },
        { MakeDate(2014, 11, 22), 35 },
        { MakeDate(2015, 6, 27), 37 },
        { MakeDate(2015, 6, 28), 38 },
        { MakeDate(2015, 8, 25), 38 },
        { MakeDate(2015, 8, 26), 39 },
        { MakeDate(2015, 10, 23), 39 },
        { MakeDate(2015, 10, 24), 40 },
        { MakeDate(2019, 8, 20), 40 },
        { MakeDate(9999, 12, 31), 40 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateIso(c.date));
        EXPECT_EQ(BenchmarkRowOfDate(c.date), c.row);
    }
}

TEST(BenchmarkRates, EveryAdjustmentDateStartsItsRow)
{
    // Rows 1 to kBenchmarkRowCount each start on their adjustment date, and the day before belongs
    // to the previous row. Row 0 has no date: asking for it throws, as checked below.
    for (int row = 1; row <= kBenchmarkRowCount; ++row) {
        SCOPED_TRACE(row);
        const Date from = BenchmarkAdjustmentDate(row);
        EXPECT_EQ(BenchmarkRowOfDate(from), row);
        EXPECT_EQ(BenchmarkRowOfDate(AddDays(from, -1)), row - 1);
    }
    EXPECT_EQ(BenchmarkAdjustmentDate(1), MakeDate(1991, 4, 21));
    EXPECT_EQ(BenchmarkAdjustmentDate(35), MakeDate(2014, 11, 22));
    EXPECT_EQ(BenchmarkAdjustmentDate(38), MakeDate(2015, 6, 28));
    EXPECT_EQ(BenchmarkAdjustmentDate(39), MakeDate(2015, 8, 26));
    EXPECT_EQ(BenchmarkAdjustmentDate(40), MakeDate(2015, 10, 24));
}

// A period exactly at a tier's limit stays in the shorter tier, and one more day moves it up. The
// months and days are not normalised, so 0 years, 5 months, 31 days still counts as up to six
// months.
TEST(BenchmarkRates, TierOfPeriodBoundariesBelongToTheShorterTier)
{
    const struct {
        int years, months, days;
        RateTier tier;
    } cases[] = {
        { 0, 0, 0, RateTier::UpTo6Months },
        { 0, 5, 30, RateTier::UpTo6Months },
        { 0, 5, 31, RateTier::UpTo6Months },
        { 0, 6, 0, RateTier::UpTo6Months },
        { 0, 6, 1, RateTier::UpTo1Year },
        { 0, 11, 30, RateTier::UpTo1Year },
        { 1, 0, 0, RateTier::UpTo1Year },
        { 1, 0, 1, RateTier::UpTo3Years },
        { 1, 1, 0, RateTier::UpTo3Years },
        { 2, 11, 30, RateTier::UpTo3Years },
        { 3, 0, 0, RateTier::UpTo3Years },
        { 3, 0, 1, RateTier::UpTo5Years },
        { 4, 11, 30, RateTier::UpTo5Years },
        { 5, 0, 0, RateTier::UpTo5Years },
        { 5, 0, 1, RateTier::Over5Years },
        { 5, 1, 0, RateTier::Over5Years },
        { 12, 3, 4, RateTier::Over5Years },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SpanText({ c.years, c.months, c.days }));
        EXPECT_EQ(RateTierOfPeriod(c.years, c.months, c.days), c.tier);
    }
}

TEST(BenchmarkRates, RatesByRowAndTier)
{
    // Exact equality on doubles holds only if the table stores these same decimal literals.
    EXPECT_EQ(BenchmarkRate(1, RateTier::UpTo6Months), 8.10);
    EXPECT_EQ(BenchmarkRate(34, RateTier::UpTo3Years), 6.15);
    EXPECT_EQ(BenchmarkRate(38, RateTier::Over5Years), 5.40);
    EXPECT_EQ(BenchmarkRate(40, RateTier::UpTo1Year), 4.35);
    const RateTier tiers[] = { RateTier::UpTo6Months, RateTier::UpTo1Year, RateTier::UpTo3Years,
        RateTier::UpTo5Years, RateTier::Over5Years };
    const double row22[] = { 6.57, 7.47, 7.56, 7.74, 7.83 };
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(BenchmarkRate(22, tiers[t]), row22[t]) << t;

    // A longer loan never costs less in any published row: catches columns typed out of order.
    for (int row = 1; row <= kBenchmarkRowCount; ++row) {
        SCOPED_TRACE(row);
        for (int t = 1; t < 5; ++t)
            EXPECT_LE(BenchmarkRate(row, tiers[t - 1]), BenchmarkRate(row, tiers[t]));
    }

    // Rates exist only for rows 1–40; row 0 and row 41 are out of range.
    EXPECT_THROW(BenchmarkRate(0, RateTier::UpTo6Months), std::out_of_range);
    EXPECT_THROW(BenchmarkRate(41, RateTier::UpTo6Months), std::out_of_range);
    EXPECT_THROW(BenchmarkAdjustmentDate(0), std::out_of_range);
}

TEST(BenchmarkRates, AllAdjustmentsGoOnToLate2015)
{
    // Entry row − 1 is row's adjustment, and each rates array is indexed by the tier's enum value.
    const auto all = AllBenchmarkAdjustments();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kBenchmarkRowCount));
    const RateTier tiers[] = { RateTier::UpTo6Months, RateTier::UpTo1Year, RateTier::UpTo3Years,
        RateTier::UpTo5Years, RateTier::Over5Years };
    for (int row = 1; row <= kBenchmarkRowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(all[row - 1].from, BenchmarkAdjustmentDate(row));
        // The long double table and the double accessor are compared through two-decimal text,
        // since their binary values differ.
        for (const RateTier tier : tiers)
            EXPECT_EQ(FormatFixed2(all[row - 1].rates[static_cast<std::size_t>(tier)]),
                FormatFixed2(BenchmarkRate(row, tier)));
    }
    // Exactly the decimal figures, as a long double literal holds them.
    EXPECT_EQ(all[0].rates, (std::array { 8.10L, 8.64L, 9.00L, 9.54L, 9.72L }));
    // Index 38 is row 39, the 2015-08-26 adjustment.
    EXPECT_EQ(all[38].from, MakeDate(2015, 8, 26));
    EXPECT_EQ(all[38].rates, (std::array { 4.60L, 4.60L, 5.00L, 5.00L, 5.15L }));
    EXPECT_EQ(all[39].from, MakeDate(2015, 10, 24));
    EXPECT_EQ(all[39].rates, (std::array { 4.35L, 4.35L, 4.75L, 4.75L, 4.90L }));
}

TEST(BenchmarkRates, TierNames)
{
    // The five tier captions in tier order.
    EXPECT_EQ(RateTierName(RateTier::UpTo6Months), "六个月以内（含六个月）");
    EXPECT_EQ(RateTierName(RateTier::UpTo1Year), "六个月至一年（含一年）");
    EXPECT_EQ(RateTierName(RateTier::UpTo3Years), "一至三年（含三年）");
    EXPECT_EQ(RateTierName(RateTier::UpTo5Years), "三至五年（含五年）");
    EXPECT_EQ(RateTierName(RateTier::Over5Years), "五年以上");
}

} // namespace
} // namespace quilvar
