// SPDX-License-Identifier: Apache-2.0
// Interest at the benchmark rates and the LPR: the periods, their totals and the built-in
// table. The expected figures were worked out day by day in decimal arithmetic, apart from
// the code under test.
#include "core/lpr.h"
#include "core/lpr_tab.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quilvar {
namespace {

// Tests LprInterest, which splits a date range into periods at the rate in force and charges
// interest on each, against hand-worked figures, a day-by-day reference sum, its input checks and
// the published LPR list. Before 2019-08-20 rates come from the benchmark adjustments by tier;
// from that day they come from LPR publications by term. Each table-driven test calls LprInterest
// and compares every period through ExpectPeriods, then the total. Rates are compared as
// FormatGeneral15 text and amounts as FormatFixed2 text, so tiny floating differences do not fail
// a case. The end date is not charged unless countEndDay is set.
struct PeriodRow {
    Date first, last;
    int days;
    const char* baseRate; // as FormatGeneral15 writes it
    // The rate charged, which is the base rate times the multiplier: 3.65 × 1.5 gives "5.475".
    const char* rate;
    // True when the rate came from the benchmark adjustments rather than an LPR publication; the
    // walk test relies on this flag to decide which neighbours should have merged.
    bool benchmark;
    // Interest for the period, compared as two-decimal text.
    const char* amount;
};

void ExpectPeriods(const LprInterestResult& result, const std::vector<PeriodRow>& rows)
{
    // ASSERT_EQ stops only this helper on a count mismatch, so the loop below never indexes past
    // either vector; the calling test goes on to check the total.
    ASSERT_EQ(result.periods.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Labels any failure with the period's first day, since one case can hold several periods.
        SCOPED_TRACE("period from " + DateIso(rows[i].first));
        const RatePeriod& period = result.periods[i];
        EXPECT_EQ(period.first, rows[i].first);
        EXPECT_EQ(period.last, rows[i].last);
        EXPECT_EQ(period.days, rows[i].days);
        EXPECT_EQ(FormatGeneral15(period.baseRate), rows[i].baseRate);
        EXPECT_EQ(FormatGeneral15(period.rate), rows[i].rate);
        EXPECT_EQ(period.benchmark, rows[i].benchmark);
        EXPECT_EQ(FormatFixed2(period.amount), rows[i].amount);
    }
}

// Short aliases keep the case tables readable.
constexpr LprTerm kOneYear = LprTerm::OneYear;
constexpr LprTerm kOverFive = LprTerm::OverFiveYears;

TEST(LprInterest, PeriodsAndTotals)
{
    // Every case charges 100000. For the first row, 100000 × 4.35% × 231 / 365 = 2753.01; with
    // yearDays 360 the same row is 4350 × 231 / 360 = 2791.25. The range 2019-01-01 to 2020-01-01
    // ends on 2019-12-31, because the end day is excluded by default.
    const struct {
        const char* name;
        Date start, end;
        LprOptions options;
        std::vector<PeriodRow> periods;
        const char* total;
    } cases[] = {
        { "the worked example", MakeDate(2019, 1, 1), MakeDate(2020, 1, 1), {},
            {
                { MakeDate(2019, 1, 1), MakeDate(2019, 8, 19), 231, "4.35", "4.35", true, "2753.01" },
                { MakeDate(2019, 8, 20), MakeDate(2019, 9, 19), 31, "4.25", "4.25", false, "360.96" },
                { MakeDate(2019, 9, 20), MakeDate(2019, 11, 19), 61, "4.2", "4.2", false, "701.92" },
                { MakeDate(2019, 11, 20), MakeDate(2019, 12, 31), 42, "4.15", "4.15", false, "477.53" },
            },
            "4293.42" },
        { "the worked example, 360 days a year", MakeDate(2019, 1, 1), MakeDate(2020, 1, 1),
            { .yearDays = 360 },
            {
                { MakeDate(2019, 1, 1), MakeDate(2019, 8, 19), 231, "4.35", "4.35", true, "2791.25" },
                { MakeDate(2019, 8, 20), MakeDate(2019, 9, 19), 31, "4.25", "4.25", false, "365.97" },
                { MakeDate(2019, 9, 20), MakeDate(2019, 11, 19), 61, "4.2", "4.2", false, "711.67" },
                { MakeDate(2019, 11, 20), MakeDate(2019, 12, 31), 42, "4.15", "4.15", false, "484.17" },
            },
            "4353.06" },
        { "across 2019-08-20, over five years", MakeDate(2019, 8, 10), MakeDate(2019, 8, 30),
            { .term = kOverFive },
            {
                { MakeDate(2019, 8, 10), MakeDate(2019, 8, 19), 10, "4.9", "4.9", true, "134.25" },
                { MakeDate(2019, 8, 20), MakeDate(2019, 8, 29), 10, "4.85", "4.85", false, "132.88" },
            },
            "267.12" },
        { "across a publication", MakeDate(2020, 4, 10), MakeDate(2020, 4, 30), {},
            {
                { MakeDate(2020, 4, 10), MakeDate(2020, 4, 19), 10, "4.05", "4.05", false, "110.96" },
                { MakeDate(2020, 4, 20), MakeDate(2020, 4, 29), 10, "3.85", "3.85", false, "105.48" },
            },
            "216.44" },
        { "ending on a publication day", MakeDate(2019, 9, 1), MakeDate(2019, 9, 20), {},
            { { MakeDate(2019, 9, 1), MakeDate(2019, 9, 19), 19, "4.25", "4.25", false, "221.23" } },
            "221.23" },
        { "ending on a publication day, end day counted", MakeDate(2019, 9, 1), MakeDate(2019, 9, 20),
            { .countEndDay = true },
            {
                { MakeDate(2019, 9, 1), MakeDate(2019, 9, 19), 19, "4.25", "4.25", false, "221.23" },
                { MakeDate(2019, 9, 20), MakeDate(2019, 9, 20), 1, "4.2", "4.2", false, "11.51" },
            },
            "232.74" },
        { "one day, the last of the benchmark", MakeDate(2019, 8, 19), MakeDate(2019, 8, 20), {},
            { { MakeDate(2019, 8, 19), MakeDate(2019, 8, 19), 1, "4.35", "4.35", true, "11.92" } }, "11.92" },
        { "two days, one from each table", MakeDate(2019, 8, 19), MakeDate(2019, 8, 20),
            { .countEndDay = true },
            {
                { MakeDate(2019, 8, 19), MakeDate(2019, 8, 19), 1, "4.35", "4.35", true, "11.92" },
                { MakeDate(2019, 8, 20), MakeDate(2019, 8, 20), 1, "4.25", "4.25", false, "11.64" },
            },
            "23.56" },
        { "same day, end not counted", MakeDate(2020, 5, 1), MakeDate(2020, 5, 1), {}, {}, "0.00" },
        { "same day, end counted", MakeDate(2020, 5, 1), MakeDate(2020, 5, 1), { .countEndDay = true },
            { { MakeDate(2020, 5, 1), MakeDate(2020, 5, 1), 1, "3.85", "3.85", false, "10.55" } }, "10.55" },
        { "a multiplier", MakeDate(2023, 1, 1), MakeDate(2023, 12, 31), { .multiplier = 1.5L },
            {
                { MakeDate(2023, 1, 1), MakeDate(2023, 6, 19), 170, "3.65", "5.475", false, "2550.00" },
                { MakeDate(2023, 6, 20), MakeDate(2023, 8, 20), 62, "3.55", "5.325", false, "904.52" },
                { MakeDate(2023, 8, 21), MakeDate(2023, 12, 30), 132, "3.45", "5.175", false, "1871.51" },
            },
            "5326.03" },
        { "past the latest publication, charged at it", MakeDate(2026, 11, 1), MakeDate(2027, 2, 1), {},
            { { MakeDate(2026, 11, 1), MakeDate(2027, 1, 31), 92, "3", "3", false, "756.16" } }, "756.16" },
        { "fixed before 2019-08-20", MakeDate(2019, 1, 1), MakeDate(2020, 1, 1),
            { .fixedAt = MakeDate(2019, 6, 1) },
            { { MakeDate(2019, 1, 1), MakeDate(2019, 12, 31), 365, "4.35", "4.35", true, "4350.00" } },
            "4350.00" },
        { "fixed after 2019-08-20", MakeDate(2019, 1, 1), MakeDate(2020, 1, 1),
            { .fixedAt = MakeDate(2020, 5, 1) },
            { { MakeDate(2019, 1, 1), MakeDate(2019, 12, 31), 365, "3.85", "3.85", false, "3850.00" } },
            "3850.00" },
        { "fixed on a publication day, over five years, end day counted", MakeDate(2019, 1, 1),
            MakeDate(2020, 1, 1),
            { .term = kOverFive, .fixedAt = MakeDate(2019, 9, 20), .countEndDay = true },
            { { MakeDate(2019, 1, 1), MakeDate(2020, 1, 1), 366, "4.85", "4.85", false, "4863.29" } },
            "4863.29" },
        { "four times, fixed at the contract date", MakeDate(2020, 3, 1), MakeDate(2021, 3, 1),
            { .multiplier = 4, .fixedAt = MakeDate(2020, 3, 1) },
            { { MakeDate(2020, 3, 1), MakeDate(2021, 2, 28), 365, "4.05", "16.2", false, "16200.00" } },
            "16200.00" },
        { "through 2015-10-24, the last benchmark adjustment", MakeDate(2015, 8, 1), MakeDate(2015, 11, 1),
            {},
            {
                { MakeDate(2015, 8, 1), MakeDate(2015, 8, 25), 25, "4.85", "4.85", true, "332.19" },
                { MakeDate(2015, 8, 26), MakeDate(2015, 10, 23), 59, "4.6", "4.6", true, "743.56" },
                { MakeDate(2015, 10, 24), MakeDate(2015, 10, 31), 8, "4.35", "4.35", true, "95.34" },
            },
            "1171.10" },
        { "from the first day of the benchmark", MakeDate(1991, 4, 21), MakeDate(1991, 4, 22), {},
            { { MakeDate(1991, 4, 21), MakeDate(1991, 4, 21), 1, "8.64", "8.64", true, "23.67" } }, "23.67" },
    };
    // Each case names itself, so a failure shows which case and which period went wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LprInterestResult result = LprInterest(100000, c.start, c.end, c.options);
        ExpectPeriods(result, c.periods);
        EXPECT_EQ(FormatFixed2(result.total), c.total);
    }
}

// 2014-11-22 lowered every tier; up to six months it kept 5.60, so the two rows join.
TEST(LprInterest, EachBenchmarkTierForEitherTerm)
{
    // With no tier given, the tier follows the term: the one-year term gives the same rows as
    // UpTo1Year, and the over-five-year term gives the same rows as Over5Years.
    const struct {
        const char* name;
        std::optional<RateTier> tier;
        LprTerm term;
        std::vector<PeriodRow> periods;
        const char* total;
    } cases[] = {
        { "matching the one-year term", std::nullopt, kOneYear,
            {
                { MakeDate(2014, 11, 1), MakeDate(2014, 11, 21), 21, "6", "6", true, "345.21" },
                { MakeDate(2014, 11, 22), MakeDate(2014, 11, 30), 9, "5.6", "5.6", true, "138.08" },
            },
            "483.29" },
        { "matching the over-five-year term", std::nullopt, kOverFive,
            {
                { MakeDate(2014, 11, 1), MakeDate(2014, 11, 21), 21, "6.55", "6.55", true, "376.85" },
                { MakeDate(2014, 11, 22), MakeDate(2014, 11, 30), 9, "6.15", "6.15", true, "151.64" },
            },
            "528.49" },
        { "up to six months", RateTier::UpTo6Months, kOverFive,
            { { MakeDate(2014, 11, 1), MakeDate(2014, 11, 30), 30, "5.6", "5.6", true, "460.27" } },
            "460.27" },
        { "up to one year", RateTier::UpTo1Year, kOverFive,
            {
                { MakeDate(2014, 11, 1), MakeDate(2014, 11, 21), 21, "6", "6", true, "345.21" },
                { MakeDate(2014, 11, 22), MakeDate(2014, 11, 30), 9, "5.6", "5.6", true, "138.08" },
            },
            "483.29" },
        { "one to three years", RateTier::UpTo3Years, kOneYear,
            {
                { MakeDate(2014, 11, 1), MakeDate(2014, 11, 21), 21, "6.15", "6.15", true, "353.84" },
                { MakeDate(2014, 11, 22), MakeDate(2014, 11, 30), 9, "6", "6", true, "147.95" },
            },
            "501.78" },
        { "three to five years", RateTier::UpTo5Years, kOneYear,
            {
                { MakeDate(2014, 11, 1), MakeDate(2014, 11, 21), 21, "6.4", "6.4", true, "368.22" },
                { MakeDate(2014, 11, 22), MakeDate(2014, 11, 30), 9, "6", "6", true, "147.95" },
            },
            "516.16" },
        { "over five years", RateTier::Over5Years, kOneYear,
            {
                { MakeDate(2014, 11, 1), MakeDate(2014, 11, 21), 21, "6.55", "6.55", true, "376.85" },
                { MakeDate(2014, 11, 22), MakeDate(2014, 11, 30), 9, "6.15", "6.15", true, "151.64" },
            },
            "528.49" },
    };
    // Every case covers November 2014, across the 2014-11-22 adjustment. Up to six months shows
    // one 30-day period because a period is cut only where the rate changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LprInterestResult result = LprInterest(100000, MakeDate(2014, 11, 1), MakeDate(2014, 12, 1),
            { .term = c.term, .benchmarkTier = c.tier });
        ExpectPeriods(result, c.periods);
        EXPECT_EQ(FormatFixed2(result.total), c.total);
    }
}

TEST(LprInterest, AddedPublicationsJoinOrReplaceTheBuiltInOnes)
{
    // Added rows are not in date order. One replaces a built-in date, and two share a date, where
    // the later in the array wins. The result shows 2.90, not 2.95, from 2026-12-21.
    const LprPublication added[] = {
        { MakeDate(2026, 12, 21), 2.95L, 3.45L },
        { MakeDate(2026, 11, 20), 3.10L, 3.60L }, // a correction of a built-in month
        { MakeDate(2026, 12, 21), 2.90L, 3.40L }, // of two on one date the later counts
    };
    const LprInterestResult result
        = LprInterest(100000, MakeDate(2026, 11, 1), MakeDate(2027, 1, 10), { .term = kOneYear }, added);
    ExpectPeriods(result,
        {
            { MakeDate(2026, 11, 1), MakeDate(2026, 11, 19), 19, "3", "3", false, "156.16" },
            { MakeDate(2026, 11, 20), MakeDate(2026, 12, 20), 31, "3.1", "3.1", false, "263.29" },
            { MakeDate(2026, 12, 21), MakeDate(2027, 1, 9), 20, "2.9", "2.9", false, "158.90" },
        });
    EXPECT_EQ(FormatFixed2(result.total), "578.36");

    // A fixing date after every publication takes the latest one, here the added 2026-12-21 row at
    // 3.40 over five years.
    const LprInterestResult fixed = LprInterest(100000, MakeDate(2027, 1, 1), MakeDate(2027, 1, 2),
        { .term = kOverFive, .fixedAt = MakeDate(2030, 1, 1) }, added);
    ExpectPeriods(fixed, { { MakeDate(2027, 1, 1), MakeDate(2027, 1, 1), 1, "3.4", "3.4", false, "9.32" } });
}

// A plain day-by-day sum, slow and obvious, against the walk over the change points.
long double DayByDayTotal(long double amount, Date start, Date end, LprTerm term, RateTier tier)
{
    // Uses only the defaults, a 365-day year, multiplier 1 and an excluded end day, so it can be
    // compared only with calls that leave those options unset.
    long double total = 0;
    // Both inner loops keep overwriting rate without a break. The value left is the last row dated
    // on or before the day, which is the one in force only while both lists run in date order.
    const auto adjustments = AllBenchmarkAdjustments();
    const auto publications = BuiltInLprTable();
    for (Date day = start; day < end; day = AddDays(day, 1)) {
        long double rate = 0;
        // The switch from benchmark to LPR on 2019-08-20 is written out here apart from the code
        // under test.
        if (day < MakeDate(2019, 8, 20)) {
            for (const BenchmarkAdjustment& row : adjustments)
                if (row.from <= day)
                    rate = row.rates[static_cast<std::size_t>(tier)];
        } else {
            for (const LprPublication& publication : publications)
                if (publication.date <= day)
                    rate = term == LprTerm::OneYear ? publication.oneYear : publication.overFiveYears;
        }
        // Summing each day separately adds one rounding per day. This is why the comparison below
        // allows 1e-6 rather than exact equality.
        total += amount * rate / 100 / 365;
    }
    return total;
}

// The ranges cover the whole span from the first benchmark day, a stretch within one year, one
// that starts a day before the 2015-10-24 adjustment and crosses the 2019-08-20 switch, and one
// wholly under the LPR.
TEST(LprInterest, WalkAgreesWithADayByDaySum)
{
    const struct {
        Date start, end;
    } ranges[] = {
        { MakeDate(1991, 4, 21), MakeDate(2026, 12, 31) },
        { MakeDate(1998, 3, 24), MakeDate(1998, 12, 8) },
        { MakeDate(2015, 10, 23), MakeDate(2019, 8, 21) },
        { MakeDate(2021, 12, 19), MakeDate(2024, 7, 23) },
    };
    for (const auto& range : ranges) {
        // The term only matters on and after 2019-08-20, and the tier only before it. Each range
        // therefore runs every term against three tiers.
        for (const LprTerm term : { kOneYear, kOverFive }) {
            for (const RateTier tier :
                { RateTier::UpTo6Months, RateTier::UpTo3Years, RateTier::Over5Years }) {
                SCOPED_TRACE(DateIso(range.start) + " -> " + DateIso(range.end) + " "
                    + std::string(LprTermName(term)) + " " + std::string(RateTierName(tier)));
                const LprInterestResult result
                    = LprInterest(12345.67L, range.start, range.end, { .term = term, .benchmarkTier = tier });
                const long double expected = DayByDayTotal(12345.67L, range.start, range.end, term, tier);
                // EXPECT_NEAR takes doubles, so both long double totals are narrowed first.
                EXPECT_NEAR(static_cast<double>(result.total), static_cast<double>(expected), 1e-6);
                int days = 0;
                // Besides the total, checks that periods leave no gap and no overlap, and that no
                // two neighbours from one table share a base rate.
                for (std::size_t i = 0; i < result.periods.size(); ++i) {
                    days += result.periods[i].days;
                    if (i > 0) {
                        EXPECT_EQ(result.periods[i].first, AddDays(result.periods[i - 1].last, 1));
                        const bool sameTable = result.periods[i].benchmark == result.periods[i - 1].benchmark;
                        EXPECT_FALSE(
                            sameTable && result.periods[i].baseRate == result.periods[i - 1].baseRate)
                            << "neighbours at one rate from one table are one period";
                    }
                }
                // The days of all periods must add up to the whole range with the end excluded, so
                // no day is dropped or counted twice.
                EXPECT_EQ(days, DayDiff(range.start, range.end));
            }
        }
    }
}

// 1991-04-21 is the first day the tables cover, so early is one day before it.
TEST(LprInterest, ErrorsAndTheirEdges)
{
    const Date early = MakeDate(1991, 4, 20), first = MakeDate(1991, 4, 21);
    // Cases come in pairs at each edge. early to early with the end excluded charges no day and
    // passes, but counting that end day charges 1991-04-20 and throws. A multiplier must be above
    // zero and not NaN. yearDays 366 and 0 are rejected, while the earlier cases accept 360 and
    // the default.
    const struct {
        const char* name;
        Date start, end;
        LprOptions options;
        bool throws;
    } cases[] = {
        { "start after end", MakeDate(2020, 1, 2), MakeDate(2020, 1, 1), {}, true },
        { "a charged day before 1991-04-21", early, first, {}, true },
        { "no charged day before 1991-04-21", early, early, {}, false },
        { "the end day before 1991-04-21 counted", early, early, { .countEndDay = true }, true },
        { "fixed before 1991-04-21", first, MakeDate(2000, 1, 1), { .fixedAt = early }, true },
        { "fixed on 1991-04-21", first, MakeDate(2000, 1, 1), { .fixedAt = first }, false },
        { "multiplier 0", first, MakeDate(2000, 1, 1), { .multiplier = 0 }, true },
        { "multiplier below 0", first, MakeDate(2000, 1, 1), { .multiplier = -1 }, true },
        { "multiplier not a number", first, MakeDate(2000, 1, 1),
            { .multiplier = std::numeric_limits<long double>::quiet_NaN() }, true },
        { "366 days a year", first, MakeDate(2000, 1, 1), { .yearDays = 366 }, true },
        { "0 days a year", first, MakeDate(2000, 1, 1), { .yearDays = 0 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The principal plays no part in these checks, so a small one is used.
        if (c.throws)
            EXPECT_THROW(LprInterest(100, c.start, c.end, c.options), std::invalid_argument);
        else
            EXPECT_NO_THROW(LprInterest(100, c.start, c.end, c.options));
    }
}

// The table in the source against the published list, line by line.
TEST(LprTable, MatchesThePublishedList)
{
    // The directory macro is a string literal that joins with "/lpr.csv" at compile time.
    std::ifstream csv(QUILVAR_SHARED_REFERENCE_DIR "/lpr.csv");
    // Without the reference file the test is skipped rather than failed.
    if (!csv)
        GTEST_SKIP() << "the published list is not beside the project";
    std::string line;
    // The first line is the CSV header, checked so that a change in column order is caught before
    // the rows are read.
    std::getline(csv, line);
    EXPECT_EQ(line, "date,lpr1y,lpr5y");
    const auto table = BuiltInLprTable();
    std::size_t row = 0;
    for (; std::getline(csv, line); ++row) {
        SCOPED_TRACE(line);
        // Stops before table[row] would index past the built-in table when the CSV has more rows.
        ASSERT_LT(row, table.size());
        std::istringstream fields(line);
        std::string date, oneYear, overFiveYears;
        // Splits at commas; a missing field leaves its string empty, which then fails to match.
        std::getline(fields, date, ',');
        std::getline(fields, oneYear, ',');
        std::getline(fields, overFiveYears, ',');
        EXPECT_EQ(DateIso(table[row].date), date);
        // Compares exactly, so each built-in value must equal what ParseDecimalExtended yields for
        // the CSV text.
        EXPECT_EQ(table[row].oneYear, ParseDecimalExtended(oneYear));
        EXPECT_EQ(table[row].overFiveYears, ParseDecimalExtended(overFiveYears));
    }
    // Catches a built-in table with more rows than the CSV.
    EXPECT_EQ(row, table.size());
}

} // namespace
} // namespace quilvar
