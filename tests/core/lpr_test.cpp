// SPDX-License-Identifier: Apache-2.0
// Interest at the benchmark rates and the LPR: the periods, the user's file entries and
// what one run of the "LPR利息" tab shows. The expected figures were worked out day by day
// in decimal arithmetic, apart from the code under test.
#include "core/lpr.h"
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

using Lines = std::vector<std::string>;

struct PeriodRow {
    Date first, last;
    int days;
    const char* baseRate; // as FormatGeneral15 writes it
    const char* rate;
    bool benchmark;
    const char* amount;
};

void ExpectPeriods(const LprInterestResult& result, const std::vector<PeriodRow>& rows)
{
    ASSERT_EQ(result.periods.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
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

constexpr LprTerm kOneYear = LprTerm::OneYear;
constexpr LprTerm kOverFive = LprTerm::OverFiveYears;

TEST(LprInterest, PeriodsAndTotals)
{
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

    const LprInterestResult fixed = LprInterest(100000, MakeDate(2027, 1, 1), MakeDate(2027, 1, 2),
        { .term = kOverFive, .fixedAt = MakeDate(2030, 1, 1) }, added);
    ExpectPeriods(fixed, { { MakeDate(2027, 1, 1), MakeDate(2027, 1, 1), 1, "3.4", "3.4", false, "9.32" } });
}

// A plain day-by-day sum, slow and obvious, against the walk over the change points.
long double DayByDayTotal(long double amount, Date start, Date end, LprTerm term, RateTier tier)
{
    long double total = 0;
    const auto adjustments = AllBenchmarkAdjustments();
    const auto publications = BuiltInLprTable();
    for (Date day = start; day < end; day = AddDays(day, 1)) {
        long double rate = 0;
        if (day < MakeDate(2019, 8, 20)) {
            for (const BenchmarkAdjustment& row : adjustments)
                if (row.from <= day)
                    rate = row.rates[static_cast<std::size_t>(tier)];
        } else {
            for (const LprPublication& publication : publications)
                if (publication.date <= day)
                    rate = term == LprTerm::OneYear ? publication.oneYear : publication.overFiveYears;
        }
        total += amount * rate / 100 / 365;
    }
    return total;
}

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
        for (const LprTerm term : { kOneYear, kOverFive }) {
            for (const RateTier tier :
                { RateTier::UpTo6Months, RateTier::UpTo3Years, RateTier::Over5Years }) {
                SCOPED_TRACE(DateIso(range.start) + " -> " + DateIso(range.end) + " "
                    + std::string(LprTermName(term)) + " " + std::string(RateTierName(tier)));
                const LprInterestResult result
                    = LprInterest(12345.67L, range.start, range.end, { .term = term, .benchmarkTier = tier });
                const long double expected = DayByDayTotal(12345.67L, range.start, range.end, term, tier);
                EXPECT_NEAR(static_cast<double>(result.total), static_cast<double>(expected), 1e-6);
                int days = 0;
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
                EXPECT_EQ(days, DayDiff(range.start, range.end));
            }
        }
    }
}

TEST(LprInterest, ErrorsAndTheirEdges)
{
    const Date early = MakeDate(1991, 4, 20), first = MakeDate(1991, 4, 21);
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
        if (c.throws)
            EXPECT_THROW(LprInterest(100, c.start, c.end, c.options), std::invalid_argument);
        else
            EXPECT_NO_THROW(LprInterest(100, c.start, c.end, c.options));
    }
}

// The table in the source against the published list, line by line.
TEST(LprTable, MatchesThePublishedList)
{
    std::ifstream csv(QUILVAR_SHARED_REFERENCE_DIR "/lpr.csv");
    if (!csv)
        GTEST_SKIP() << "the published list is not beside the project";
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "date,lpr1y,lpr5y");
    const auto table = BuiltInLprTable();
    std::size_t row = 0;
    for (; std::getline(csv, line); ++row) {
        SCOPED_TRACE(line);
        ASSERT_LT(row, table.size());
        std::istringstream fields(line);
        std::string date, oneYear, overFiveYears;
        std::getline(fields, date, ',');
        std::getline(fields, oneYear, ',');
        std::getline(fields, overFiveYears, ',');
        EXPECT_EQ(DateIso(table[row].date), date);
        EXPECT_EQ(table[row].oneYear, ParseDecimalExtended(oneYear));
        EXPECT_EQ(table[row].overFiveYears, ParseDecimalExtended(overFiveYears));
    }
    EXPECT_EQ(row, table.size());
}

TEST(LprFileEntries, GoodEntriesInFileOrderAndEachBadOneNamed)
{
    using Entry = std::pair<std::string, std::string>;
    const std::vector<Entry> entries = {
        { "20270120", "2.90,3.40" },
        { "20261221", " 3.00 , 3.50 " },
        { "2026122", "3.00,3.50" },
        { "2026-12-21", "3.00,3.50" },
        { "20260230", "3.00,3.50" },
        { "20190819", "4.25,4.85" },
        { "20261222", "3.00" },
        { "20261223", "3.00,3.50,3.60" },
        { "20261224", "3.00，3.50" },
        { "20261225", "3.00%,3.50" },
        { "20261226", "" },
        { "20261227", "0,3.50" },
        { "20261228", "3.00,-3.50" },
        { "20261229", "3.00,350" },
    };
    const std::string twoNumbers = "利率应为以英文逗号分隔的两个数（一年期,五年期以上），如3.00,3.50";
    const std::string eightDigits = "日期应为8位数字（年月日），如20261221";
    const LprFileReading reading = ReadLprFileEntries(entries);

    ASSERT_EQ(reading.publications.size(), 2u);
    EXPECT_EQ(reading.publications[0].date, MakeDate(2027, 1, 20));
    EXPECT_EQ(reading.publications[0].oneYear, 2.90L);
    EXPECT_EQ(reading.publications[0].overFiveYears, 3.40L);
    EXPECT_EQ(reading.publications[1].date, MakeDate(2026, 12, 21));
    EXPECT_EQ(reading.publications[1].oneYear, 3.00L);
    EXPECT_EQ(reading.publications[1].overFiveYears, 3.50L);

    const std::vector<std::pair<std::string, std::string>> expected = {
        { "2026122", eightDigits },
        { "2026-12-21", eightDigits },
        { "20260230", "不是真实的日期" },
        { "20190819", "早于2019年8月20日，此前适用贷款基准利率" },
        { "20261222", twoNumbers },
        { "20261223", twoNumbers },
        { "20261224", twoNumbers },
        { "20261225", twoNumbers },
        { "20261226", twoNumbers },
        { "20261227", "利率应大于0" },
        { "20261228", "利率应大于0" },
        { "20261229", "利率应小于100（单位为%）" },
    };
    ASSERT_EQ(reading.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reading.problems[i].key, expected[i].first);
        EXPECT_EQ(reading.problems[i].reason, expected[i].second) << expected[i].first;
    }
    EXPECT_TRUE(ReadLprFileEntries({}).publications.empty());
}

TEST(LprTexts, ListEntries)
{
    EXPECT_EQ(LprTermName(kOneYear), "一年期");
    EXPECT_EQ(LprTermName(kOverFive), "五年期以上");
    const Lines names = {
        "按LPR期限对应",
        "六个月以内（含六个月）",
        "六个月至一年（含一年）",
        "一至三年（含三年）",
        "三至五年（含五年）",
        "五年以上",
        "按整个期间长度",
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(LprTierChoiceName(static_cast<LprTierChoice>(i)), names[i]);
}

const std::string kWorkedExampleMethod
    = "计算方法：依中国人民银行2019年8月改革完善贷款市场报价利率形成机制的公告，2019年8月19日以前按中国人民银"
      "行"
      "同期贷款基准利率，自2019年8月20日起按全国银行间同业拆借中心每月公布的一年期贷款市场报价利率（LPR）；"
      "逐日适用当日有效的利率，利率相同的连续日期合为一段，利息=本金×年利率×1÷365×天数，各段相加。";

TEST(LprTabView, TheWorkedExampleInFull)
{
    const LprTabView view = LprInterestTabView({ .amountText = "100000",
        .multiplierText = "1",
        .start = MakeDate(2019, 1, 1),
        .end = MakeDate(2020, 1, 1),
        .filePath = "/home/judge/.config/quilvar/lpr" });
    EXPECT_FALSE(view.amountEmpty);
    EXPECT_EQ(view.amountEcho, "一十万元");
    EXPECT_EQ(view.intervalText, "间隔：1年0个月0天，计息365天");
    EXPECT_EQ(view.totalText, "4293.42");
    EXPECT_EQ(view.memoLines,
        (Lines {
            "本金（元）：100000，大写：一十万元",
            "起止日期：2019年1月1日至2020年1月1日",
            "LPR期限：一年期",
            "倍数：1",
            "利率方式：浮动，逐日适用当日有效的利率",
            "基准利率档次：与LPR期限对应，即六个月至一年（含一年）",
            "一年天数：365天",
            "计息天数：算头不算尾，共365天",
            kWorkedExampleMethod,
            "计算结果：4293.42",
            "2019年1月1日至2019年8月19日，231天，基准利率4.35%×1=4.35%，利息2753.01元",
            "2019年8月20日至2019年9月19日，31天，LPR 4.25%×1=4.25%，利息360.96元",
            "2019年9月20日至2019年11月19日，61天，LPR 4.2%×1=4.2%，利息701.92元",
            "2019年11月20日至2019年12月31日，42天，LPR 4.15%×1=4.15%，利息477.53元",
            "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
        }));
}

// Lines of the memo that start with a prefix.
Lines LinesStarting(const Lines& lines, std::string_view prefix)
{
    Lines found;
    std::ranges::copy_if(
        lines, std::back_inserter(found), [&](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

TEST(LprTabView, InputLinesFollowTheChoices)
{
    const LprTabInput base { .amountText = " 50000",
        .multiplierText = "4.0",
        .start = MakeDate(2018, 8, 1),
        .end = MakeDate(2019, 8, 2),
        .filePath = "lpr" };
    struct Case {
        const char* name;
        LprTabInput input;
        const char* interval;
        Lines lines; // the lines from the multiplier on, up to the method
    };
    auto with = [&](auto change) {
        LprTabInput input = base;
        change(input);
        return input;
    };
    const Case cases[] = {
        { "floating, the matching tier", base, "间隔：1年0个月1天，计息366天",
            { "倍数：4", "利率方式：浮动，逐日适用当日有效的利率",
                "基准利率档次：与LPR期限对应，即六个月至一年（含一年）", "一年天数：365天",
                "计息天数：算头不算尾，共366天" } },
        { "fixed, a tier chosen, 360 days, both ends", with([](LprTabInput& in) {
             in.fixedAt = MakeDate(2019, 8, 20);
             in.tier = LprTierChoice::UpTo6Months;
             in.yearDays = 360;
             in.countEndDay = true;
             in.term = kOverFive;
         }),
            "间隔：1年0个月1天，计息367天",
            { "倍数：4", "利率方式：固定，适用2019年8月20日有效的利率",
                "基准利率档次：六个月以内（含六个月）", "一年天数：360天", "计息天数：首尾均计，共367天" } },
        { "the tier of the whole period", with([](LprTabInput& in) { in.tier = LprTierChoice::WholePeriod; }),
            "间隔：1年0个月1天，计息366天",
            { "倍数：4", "利率方式：浮动，逐日适用当日有效的利率",
                "基准利率档次：按整个期间长度（1年0个月1天），即一至三年（含三年）", "一年天数：365天",
                "计息天数：算头不算尾，共366天" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LprTabView view = LprInterestTabView(c.input);
        EXPECT_EQ(view.intervalText, c.interval);
        ASSERT_GE(view.memoLines.size(), 10u);
        EXPECT_EQ(view.memoLines[0], "本金（元）： 50000，大写：五万元");
        EXPECT_EQ(Lines(view.memoLines.begin() + 3, view.memoLines.begin() + 8), c.lines);
        EXPECT_EQ(LinesStarting(view.memoLines, "计算结果：").size(), 1u);
    }

    // The whole period, 1 year and 1 day, is charged in the one-to-three-year tier.
    const LprTabView whole = LprInterestTabView(with([](LprTabInput& in) {
        in.tier = LprTierChoice::WholePeriod;
        in.multiplierText = "1.3";
    }));
    EXPECT_EQ(LinesStarting(whole.memoLines, "2018年8月1日"),
        Lines { "2018年8月1日至2019年8月1日，366天，基准利率4.75%×1.3=6.175%，利息3095.96元" });

    const LprTabView fixed
        = LprInterestTabView(with([](LprTabInput& in) { in.fixedAt = MakeDate(2019, 8, 20); }));
    ASSERT_EQ(LinesStarting(fixed.memoLines, "计算方法：").size(), 1u);
    EXPECT_TRUE(LinesStarting(fixed.memoLines, "计算方法：")[0].ends_with(
        "；全部天数适用2019年8月20日有效的利率，利息=本金×年利率×4÷365×天数。"));
    EXPECT_EQ(fixed.totalText, "8523.29");
}

TEST(LprTabView, DataNoteNamesTheFileItsAdditionsAndItsBadEntries)
{
    const LprPublication added[] = {
        { MakeDate(2026, 12, 21), 2.90L, 3.40L },
        { MakeDate(2026, 11, 20), 3.10L, 3.60L },
    };
    const LprFileProblem problems[]
        = { { "20260230", "不是真实的日期" }, { "2027", "日期应为8位数字（年月日），如20261221" } };
    const std::string path = "/home/judge/.config/quilvar/lpr";
    const std::string howToAdd = "如已有新的公布，请在文件" + path
        + "的[lpr]节中逐期添加，每期一行，写作“公布日期=一年期,五年期以上”，如“20261221=3.00,3.50”。";
    const struct {
        const char* name;
        Date end;
        std::optional<Date> fixedAt;
        bool withFile;
        Lines note;
    } cases[] = {
        { "built in, within a month", MakeDate(2026, 12, 20), {}, false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。" } },
        { "built in, past a month", MakeDate(2026, 12, 21), {}, false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
                "截止日期在最新一期公布一个月以后，其后的天数均按该期利率计算；" + howToAdd } },
        { "fixed early, ending late", MakeDate(2027, 3, 1), MakeDate(2026, 1, 1), false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
                "截止日期在最新一期公布一个月以后；" + howToAdd } },
        { "fixed late", MakeDate(2026, 12, 1), MakeDate(2027, 1, 1), false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
                "固定利率的日期在最新一期公布一个月以后，按该期利率计算；" + howToAdd } },
        { "with the file, within a month of its latest", MakeDate(2027, 1, 21), {}, true,
            { "数据说明：LPR数据截至2026年12月21日公布的一期（程序内置至2026年11月20日，另从文件" + path
                    + "读入2期，其中1期替换同日的内置数据）。",
                "文件" + path + "中的“20260230”一项未采用：不是真实的日期。",
                "文件" + path + "中的“2027”一项未采用：日期应为8位数字（年月日），如20261221。" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LprTabInput input { .amountText = "100000",
            .multiplierText = "1",
            .start = MakeDate(2026, 1, 1),
            .end = c.end,
            .fixedAt = c.fixedAt,
            .filePath = path };
        if (c.withFile) {
            input.added = added;
            input.fileProblems = problems;
        }
        const LprTabView view = LprInterestTabView(input);
        ASSERT_GE(view.memoLines.size(), c.note.size());
        EXPECT_EQ(
            Lines(view.memoLines.end() - static_cast<std::ptrdiff_t>(c.note.size()), view.memoLines.end()),
            c.note);
    }
}

TEST(LprTabView, BadInputStopsWithOneLineAndNoTotal)
{
    const Date start = MakeDate(2019, 1, 1), end = MakeDate(2020, 1, 1);
    struct Case {
        const char* name;
        LprTabInput input;
        LprTabView expected;
    };
    const Case cases[] = {
        { "no amount", { .amountText = "", .multiplierText = "x", .start = end, .end = start },
            { .amountEmpty = true, .intervalText = "日期选择有误" } },
        { "blanks only", { .amountText = "  ", .multiplierText = "1", .start = start, .end = end },
            { .amountEmpty = true, .intervalText = "间隔：1年0个月0天，计息365天" } },
        { "an amount that is not a number",
            { .amountText = "12a", .multiplierText = "1", .start = start, .end = end },
            { .intervalText = "间隔：1年0个月0天，计息365天", .memoLines = { "本金应为大于0的数" } } },
        { "an amount of 0", { .amountText = "0", .multiplierText = "1", .start = start, .end = end },
            { .amountEcho = "零元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "本金应为大于0的数" } } },
        { "no multiplier", { .amountText = "100", .multiplierText = "", .start = start, .end = end },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "倍数应为大于0的数" } } },
        { "a multiplier below 0",
            { .amountText = "100", .multiplierText = "-1.5", .start = start, .end = end },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "倍数应为大于0的数" } } },
        { "start after end", { .amountText = "100", .multiplierText = "1", .start = end, .end = start },
            { .amountEcho = "一百元",
                .intervalText = "日期选择有误",
                .memoLines = { "起始日期不能晚于截止日期" } } },
        { "a charged day before 1991-04-21",
            { .amountText = "100",
                .multiplierText = "1",
                .start = MakeDate(1991, 4, 20),
                .end = MakeDate(1991, 4, 21) },
            { .amountEcho = "一百元",
                .intervalText = "间隔：0年0个月1天，计息1天",
                .memoLines = { "起始日期不能早于1991年4月21日" } } },
        { "fixed before 1991-04-21",
            { .amountText = "100",
                .multiplierText = "1",
                .start = start,
                .end = end,
                .fixedAt = MakeDate(1990, 12, 31) },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "固定利率的日期不能早于1991年4月21日" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LprTabView view = LprInterestTabView(c.input);
        EXPECT_EQ(view.amountEmpty, c.expected.amountEmpty);
        EXPECT_EQ(view.amountEcho, c.expected.amountEcho);
        EXPECT_EQ(view.intervalText, c.expected.intervalText);
        EXPECT_EQ(view.totalText, "");
        EXPECT_EQ(view.memoLines, c.expected.memoLines);
    }
}

} // namespace
} // namespace quilvar
