// SPDX-License-Identifier: Apache-2.0
#include "core/interest.h"
#include "core/number_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using Lines = std::vector<std::string>;

// The debt accrues 1.75 per ten thousand per day, over the days from start up to end: 100000 × 334
// × 0.000175 = 5845, and 12345.67 gives 721.6044115, with no rounding to the fen. A zero-length
// period gives 0, and a negative amount gives negative interest.
TEST(DelayedInterest, InterestKeepsAllItsDigits)
{
    const struct {
        const char* amountText;
        Date start, end;
        int days;
        const char* interest;
    } cases[] = {
        { "100000", MakeDate(2014, 8, 1), MakeDate(2015, 7, 1), 334, "5845" },
        { "12345.67", MakeDate(2014, 8, 1), MakeDate(2015, 7, 1), 334, "721.6044115" },
        { "50000", MakeDate(2015, 1, 1), MakeDate(2015, 12, 31), 364, "3185" },
        { "1", MakeDate(2015, 1, 1), MakeDate(2015, 1, 2), 1, "0.000175" },
        { "0.01", MakeDate(2015, 1, 1), MakeDate(2015, 1, 2), 1, "1.75E-6" },
        { "100000", MakeDate(2015, 1, 1), MakeDate(2015, 1, 1), 0, "0" },
        { "0", MakeDate(2014, 8, 1), MakeDate(2015, 7, 1), 334, "0" },
        { "-100", MakeDate(2015, 1, 1), MakeDate(2015, 1, 2), 1, "-0.0175" },
        // The same rate for every day, also before the rule took effect in 2014.
        { "10000", MakeDate(2013, 1, 1), MakeDate(2014, 1, 1), 365, "638.75" },
        // Exactly ...8975: read as a double the debt gives ...897, read in full ...898.
        { "86020460.21", MakeDate(2015, 1, 1), MakeDate(2024, 11, 6), 3597, "54147729.1906898" },
        { " +86020460.21 ", MakeDate(2015, 1, 1), MakeDate(2024, 11, 6), 3597, "54147729.1906898" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amountText) + " " + DateIso(c.start) + " -> " + DateIso(c.end));
        // The day count comes from the dates alone, so an amount of 1 is enough to read it.
        EXPECT_EQ(ComputeDelayedInterest(1, c.start, c.end).days, c.days);
        // The memo always has six lines. The day count is on the third, and the interest, in up to
        // 15 significant digits (1.75E-6 for 0.01), is on the sixth.
        const Lines lines = DelayedInterestMemoLines(c.amountText, c.start, c.end);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[2], " 迟延履行期间的实际天数： " + std::to_string(c.days) + "天  ");
        EXPECT_EQ(lines[5], std::string("  ") + c.interest);
    }

    // The numeric path gives the same interest as the memo: 12345.67 formatted to 15 significant
    // digits.
    const DelayedInterest result
        = ComputeDelayedInterest(12345.67, MakeDate(2014, 8, 1), MakeDate(2015, 7, 1));
    EXPECT_EQ(result.days, 334);
    EXPECT_EQ(FormatGeneral15(result.interest), "721.6044115");
    EXPECT_EQ(ComputeDelayedInterest(100000, MakeDate(2014, 8, 1), MakeDate(2015, 7, 1)).interest, 5845);
}

TEST(DelayedInterest, MemoLinesQuoteTheAmountAsTyped)
{
    // The amount line echoes the text exactly as typed, so " 100" keeps its leading blank while
    // the interest is still computed on 100.
    EXPECT_EQ(DelayedInterestMemoLines("100000", MakeDate(2014, 8, 1), MakeDate(2015, 7, 1)),
        (Lines {
            " 债务金额(元):100000",
            " 迟延履行期间:2014-08-01至2015-07-01",
            " 迟延履行期间的实际天数： 334天  ",
            " 利率:日万分之一点七五",
            " 加倍部分债务利息（不含一般债务利息）：",
            "  5845",
        }));

    const Lines blank = DelayedInterestMemoLines(" 100", MakeDate(2015, 1, 1), MakeDate(2015, 1, 2));
    EXPECT_EQ(blank[0], " 债务金额(元): 100");
    EXPECT_EQ(blank[5], "  0.0175");

    // The explanation is a fixed text of 15 lines.
    EXPECT_EQ(DelayedInterestExplanationLines().size(), 15u);
    EXPECT_EQ(DelayedInterestExplanationLines()[3], "1日起施行。");
}

TEST(DelayedInterest, TextThatIsNotANumberThrows)
{
    // A lone sign, trailing letters and a thousands separator all fail conversion.
    for (const char* text : { "-", "12a", "1,000" }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(
            DelayedInterestMemoLines(text, MakeDate(2015, 1, 1), MakeDate(2015, 1, 2)), ConversionError);
    }
    // The message quotes the text in single quotes. If nothing is thrown, this check is silently
    // skipped; the EXPECT_THROW above covers that case.
    try {
        DelayedInterestMemoLines("12a", MakeDate(2015, 1, 1), MakeDate(2015, 1, 2));
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'12a' is not a valid floating point value");
    }
}

TEST(IntervalLabel, SpanOrDateMessage)
{
    // 2014-01-01 to 2015-12-31 is 1 year, 11 months and 30 days. A reversed pair gives the error
    // text instead of a span, while equal dates give a zero span and are not out of order.
    EXPECT_EQ(IntervalLabelText(MakeDate(2014, 8, 1), MakeDate(2015, 7, 1)), "间隔： 0年11个月0天");
    EXPECT_EQ(IntervalLabelText(MakeDate(2015, 7, 1), MakeDate(2015, 7, 1)), "间隔： 0年0个月0天");
    EXPECT_EQ(IntervalLabelText(MakeDate(2014, 1, 1), MakeDate(2015, 12, 31)), "间隔： 1年11个月30天");
    EXPECT_EQ(IntervalLabelText(MakeDate(2015, 7, 2), MakeDate(2015, 7, 1)), "日期选择有误");
    EXPECT_FALSE(DatesOutOfOrder(MakeDate(2015, 7, 1), MakeDate(2015, 7, 1)));
    EXPECT_TRUE(DatesOutOfOrder(MakeDate(2015, 7, 2), MakeDate(2015, 7, 1)));
}

// Every case charges 100000. Per day: 59 days × 0.05% = 2.95%, or 2950. Per month: 2014-11-22 to
// 2015-03-01 is 3 months and 9 days, so 3 × 2% + 9/30 × 2% = 6.6%. Per year, the same span gives
// 3/12 × 24% + 9/360 × 24% = 6.6%, so both give 6600.
TEST(AgreedRateDamages, WorkedExamples)
{
    const struct {
        const char* name;
        DamagesRateOption option;
        double rate;
        Date start, end;
        const char* damages;
    } cases[] = {
        { "day", DamagesRateOption::PerDay, 0.05, MakeDate(2015, 1, 1), MakeDate(2015, 3, 1), "2950.00" },
        { "month", DamagesRateOption::PerMonth, 2, MakeDate(2014, 11, 22), MakeDate(2015, 3, 1), "6600.00" },
        { "year", DamagesRateOption::PerYear, 24, MakeDate(2014, 11, 22), MakeDate(2015, 3, 1), "6600.00" },
        // A year of months and days: 12 x 2 % + 15/30 x 2 % and 1 x 24 % + 15/360 x 24 %.
        { "month over a year", DamagesRateOption::PerMonth, 2, MakeDate(2014, 1, 1), MakeDate(2015, 1, 16),
            "25000.00" },
        { "year over a year", DamagesRateOption::PerYear, 24, MakeDate(2014, 1, 1), MakeDate(2015, 2, 16),
            "27000.00" },
        { "day, same date", DamagesRateOption::PerDay, 0.05, MakeDate(2015, 1, 1), MakeDate(2015, 1, 1),
            "0.00" },
        { "month, same date", DamagesRateOption::PerMonth, 2, MakeDate(2015, 1, 1), MakeDate(2015, 1, 1),
            "0.00" },
        { "year, same date", DamagesRateOption::PerYear, 24, MakeDate(2015, 1, 1), MakeDate(2015, 1, 1),
            "0.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatFixed2(AgreedRateDamages(100000, c.rate, c.option, c.start, c.end)), c.damages);
    }
}

TEST(AgreedRateDamages, MemoLinesPerOption)
{
    // The per-day memo gives the overdue span in days only, while the monthly and yearly rates
    // show years, months and days.
    EXPECT_EQ(AgreedRateMemoLines(
                  "100000", "0.05", DamagesRateOption::PerDay, MakeDate(2015, 1, 1), MakeDate(2015, 3, 1)),
        (Lines {
            " 金额(元):100000",
            "",
            " 逾期： 59天  ",
            " 约定利率：日利率 0.05%",
            "",
            " -----------------------------------",
            " 【计算结果】逾期违约金(元)：2950.00",
        }));
    EXPECT_EQ(AgreedRateMemoLines(
                  "100000", "2", DamagesRateOption::PerMonth, MakeDate(2014, 11, 22), MakeDate(2015, 3, 1)),
        (Lines {
            " 金额(元):100000",
            "",
            " 逾期： 0年  3个月 9天",
            " 约定利率：月利率 2%",
            "",
            " -----------------------------------",
            " 【计算结果】逾期违约金(元)：6600.00",
        }));
    // The rate and amount texts are quoted as typed, so "24.0" and the leading blank stay.
    const Lines year = AgreedRateMemoLines(
        " 100000", "24.0", DamagesRateOption::PerYear, MakeDate(2014, 11, 22), MakeDate(2015, 3, 1));
    ASSERT_EQ(year.size(), 7u);
    EXPECT_EQ(year[0], " 金额(元): 100000");
    EXPECT_EQ(year[2], " 逾期： 0年  3个月 9天");
    EXPECT_EQ(year[3], " 约定利率：年利率 24.0%");
    EXPECT_EQ(year[6], " 【计算结果】逾期违约金(元)：6600.00");

    EXPECT_EQ(DamagesExplanationLines().size(), 9u);
    EXPECT_EQ(DamagesExplanationLines()[6],
        "第四项“人民银行同期贷款基准利率“，指的是以中国人民银行同期贷款基准利率，分段累加计算方式");
}

// A warning appears only strictly above 1% per day, 10% per month or 100% per year; a negative
// rate never warns. The warning adds a line after the divider, and the result line stays last.
TEST(AgreedRateDamages, WarningOnlyAboveTheOptionsLimit)
{
    const struct {
        DamagesRateOption option;
        const char* rateText;
        bool warns;
    } cases[] = {
        { DamagesRateOption::PerDay, "1", false },
        { DamagesRateOption::PerDay, "1.01", true },
        { DamagesRateOption::PerMonth, "10", false },
        { DamagesRateOption::PerMonth, "10.5", true },
        { DamagesRateOption::PerYear, "100", false },
        { DamagesRateOption::PerYear, "100.01", true },
        { DamagesRateOption::PerYear, "-500", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(DamagesRateOptionCaption(c.option)) + " " + c.rateText);
        const Lines lines
            = AgreedRateMemoLines("1000", c.rateText, c.option, MakeDate(2015, 1, 1), MakeDate(2015, 2, 1));
        ASSERT_EQ(lines.size(), c.warns ? 8u : 7u);
        EXPECT_EQ(lines[5], " -----------------------------------");
        if (c.warns) {
            EXPECT_EQ(lines[6], " 利率过高，填写可能有误");
        }
        EXPECT_EQ(lines.back().rfind(" 【计算结果】逾期违约金(元)：", 0), 0u);
    }
}

// An empty rate gives no memo at all, whereas a bad rate or amount text throws.
TEST(AgreedRateDamages, EmptyOrBadRate)
{
    const Date start = MakeDate(2015, 1, 1), end = MakeDate(2015, 2, 1);
    EXPECT_TRUE(AgreedRateMemoLines("1000", "", DamagesRateOption::PerDay, start, end).empty());
    EXPECT_THROW(AgreedRateMemoLines("1000", "-", DamagesRateOption::PerDay, start, end), ConversionError);
    EXPECT_THROW(AgreedRateMemoLines("1000", "5%", DamagesRateOption::PerMonth, start, end), ConversionError);
    EXPECT_THROW(AgreedRateMemoLines("abc", "5", DamagesRateOption::PerYear, start, end), ConversionError);
}

// One expected segment: its benchmark table row, the rate to two decimals, the dates, the span and
// the amount.
struct SegmentRow {
    int row;
    const char* rate;
    Date first, last;
    int years, months, days;
    const char* amount;
};

void ExpectSegments(const BenchmarkResult& result, const std::vector<SegmentRow>& rows)
{
    // The size is asserted first, so the loop can't index past the result's segments.
    ASSERT_EQ(result.segments.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("segment of row " + std::to_string(rows[i].row));
        const BenchmarkSegment& segment = result.segments[i];
        EXPECT_EQ(segment.row, rows[i].row);
        EXPECT_EQ(FormatFixed2(segment.rate), rows[i].rate);
        EXPECT_EQ(segment.first, rows[i].first);
        EXPECT_EQ(segment.last, rows[i].last);
        EXPECT_EQ(segment.length.years, rows[i].years);
        EXPECT_EQ(segment.length.months, rows[i].months);
        EXPECT_EQ(segment.length.days, rows[i].days);
        EXPECT_EQ(FormatFixed2(segment.amount), rows[i].amount);
    }
}

// The tier comes from the whole period, 1 year 11 months 30 days, and each segment uses that
// tier's rate from its own row; each segment ends on the date the next begins. A segment is
// charged months/12 and days/360 of a year: row 34 gives 100000 × 6.15% × (10/12 + 21/360) = 5125
// + 358.75 = 5483.75.
TEST(BenchmarkInterest, FiveSegmentsAtTheWholePeriodsTier)
{
    const BenchmarkResult result = BenchmarkInterest(100000, MakeDate(2014, 1, 1), MakeDate(2015, 12, 31));
    EXPECT_EQ(SpanText(result.period), "1年11个月30天");
    EXPECT_EQ(result.tier, RateTier::UpTo3Years);
    ExpectSegments(result,
        {
            { 34, "6.15", MakeDate(2014, 1, 1), MakeDate(2014, 11, 22), 0, 10, 21, "5483.75" },
            { 35, "6.00", MakeDate(2014, 11, 22), MakeDate(2015, 3, 1), 0, 3, 9, "1650.00" },
            { 36, "5.75", MakeDate(2015, 3, 1), MakeDate(2015, 5, 11), 0, 2, 10, "1118.06" },
            { 37, "5.50", MakeDate(2015, 5, 11), MakeDate(2015, 6, 28), 0, 1, 17, "718.06" },
            { 38, "5.25", MakeDate(2015, 6, 28), MakeDate(2015, 8, 26), 0, 1, 28, "845.83" },
            { 39, "5.00", MakeDate(2015, 8, 26), MakeDate(2015, 10, 24), 0, 1, 29, "819.44" },
            { 40, "4.75", MakeDate(2015, 10, 24), MakeDate(2015, 12, 31), 0, 2, 7, "884.03" },
        });
    // The two adjustments of late 2015 count (the 38 rows before stopped at 2015-06-28 and
    // charged 5.25 to the end: 11638.61).
    EXPECT_EQ(FormatFixed2(result.total), "11519.17");

    // The first detail line starts with a newline, and every detail line ends with one.
    EXPECT_EQ(BenchmarkMemoLines("100000", MakeDate(2014, 1, 1), MakeDate(2015, 12, 31)),
        (Lines {
            " 债务金额(元):100000",
            " 期间： 1年  11个月 30天",
            " 所属利率档： 一至三年（含三年）",
            " 最新基准利率调整日期：2015年10月24日",
            " 单倍，按人民银行同期贷款利率（按基准利率）,分段累加计算",
            "",
            " 计算结果：11519.17",
            "     分段明细：",
            "\n     基准利率6.15计算期间20140101至20141122共0年10个月21天 金额5483.75\n",
            "     基准利率6.00计算期间20141122至20150301共0年3个月9天 金额1650.00\n",
            "     基准利率5.75计算期间20150301至20150511共0年2个月10天 金额1118.06\n",
            "     基准利率5.50计算期间20150511至20150628共0年1个月17天 金额718.06\n",
            "     基准利率5.25计算期间20150628至20150826共0年1个月28天 金额845.83\n",
            "     基准利率5.00计算期间20150826至20151024共0年1个月29天 金额819.44\n",
            "     基准利率4.75计算期间20151024至20151231共0年2个月7天 金额884.03\n",
        }));
}

TEST(BenchmarkInterest, OnlySegmentHasItsOwnLayout)
{
    // A single segment uses its own layout, with a blank before the start date and two before the
    // amount. 100000 × 4.85% × (1/12 + 24/360) = 404.17 + 323.33 = 727.50.
    const Lines lines = BenchmarkMemoLines("100000", MakeDate(2015, 7, 1), MakeDate(2015, 8, 25));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], " 期间： 0年  1个月 24天");
    EXPECT_EQ(lines[2], " 所属利率档： 六个月以内（含六个月）");
    EXPECT_EQ(lines[6], " 计算结果：727.50");
    EXPECT_EQ(lines[8], "\n     基准利率4.85计算期间 20150701至20150825共0年1个月24天  金额727.50\n");
    // 2016 lies wholly in the last adjustment's row: 4.35, not 2015-06-28's 4.85.
    EXPECT_EQ(
        BenchmarkMemoLines("100000", MakeDate(2016, 1, 1), MakeDate(2017, 1, 1))[6], " 计算结果：4350.00");

    // Equal dates still yield one zero-length segment, in the shortest tier.
    const Lines same = BenchmarkMemoLines("100000", MakeDate(2015, 7, 1), MakeDate(2015, 7, 1));
    ASSERT_EQ(same.size(), 9u);
    EXPECT_EQ(same[2], " 所属利率档： 六个月以内（含六个月）");
    EXPECT_EQ(same[6], " 计算结果：0.00");
    EXPECT_EQ(same[8], "\n     基准利率4.85计算期间 20150701至20150701共0年0个月0天  金额0.00\n");

    // A rate that is not the table's own is still written as it is.
    const BenchmarkResult custom { { 0, 1, 0 }, RateTier::UpTo6Months,
        { { 38, 4.5, MakeDate(2015, 7, 1), MakeDate(2015, 8, 1), { 0, 1, 0 }, 375 } }, 375 };
    EXPECT_EQ(BenchmarkSegmentTexts(custom),
        Lines { "\n     基准利率4.50计算期间 20150701至20150801共0年1个月0天  金额375.00\n" });
}

TEST(BenchmarkInterest, EndOnAnAdjustmentDateLeavesAnEmptyLastSegment)
{
    // Two months at 5.60% is 100000 × 5.60% × 2/12 = 933.33. Ending on 2015-03-01 opens row 36 for
    // zero days, which adds 0.00 and is still printed.
    const BenchmarkResult result = BenchmarkInterest(100000, MakeDate(2015, 1, 1), MakeDate(2015, 3, 1));
    EXPECT_EQ(result.tier, RateTier::UpTo6Months);
    ExpectSegments(result,
        {
            { 35, "5.60", MakeDate(2015, 1, 1), MakeDate(2015, 3, 1), 0, 2, 0, "933.33" },
            { 36, "5.35", MakeDate(2015, 3, 1), MakeDate(2015, 3, 1), 0, 0, 0, "0.00" },
        });
    EXPECT_EQ(FormatFixed2(result.total), "933.33");
    EXPECT_EQ(BenchmarkSegmentTexts(result),
        (Lines {
            "\n     基准利率5.60计算期间20150101至20150301共0年2个月0天 金额933.33\n",
            "     基准利率5.35计算期间20150301至20150301共0年0个月0天 金额0.00\n",
        }));
}

TEST(BenchmarkInterest, RowsAndTierAtTheEdges)
{
    // Starting on an adjustment date begins in that row.
    const BenchmarkResult onAdjustment
        = BenchmarkInterest(100000, MakeDate(2015, 10, 24), MakeDate(2016, 10, 24));
    ASSERT_EQ(onAdjustment.segments.size(), 1u);
    EXPECT_EQ(onAdjustment.segments[0].row, 40);
    EXPECT_EQ(onAdjustment.tier, RateTier::UpTo1Year);

    // Four years across 2014-11-22 stay in the 3-to-5-year column on both sides.
    const BenchmarkResult fourYears = BenchmarkInterest(100000, MakeDate(2011, 12, 1), MakeDate(2015, 2, 1));
    EXPECT_EQ(fourYears.tier, RateTier::UpTo5Years);
    ExpectSegments(fourYears,
        {
            { 32, "6.90", MakeDate(2011, 12, 1), MakeDate(2012, 6, 8), 0, 6, 7, "3584.17" },
            { 33, "6.65", MakeDate(2012, 6, 8), MakeDate(2012, 7, 6), 0, 0, 28, "517.22" },
            { 34, "6.40", MakeDate(2012, 7, 6), MakeDate(2014, 11, 22), 2, 4, 16, "15217.78" },
            { 35, "6.00", MakeDate(2014, 11, 22), MakeDate(2015, 2, 1), 0, 2, 9, "1150.00" },
        });

    // 1991-04-21 is the first date the table covers. An earlier start, or an end before the start,
    // gives no segments.
    EXPECT_FALSE(StartsBeforeBenchmarkRates(MakeDate(1991, 4, 21)));
    EXPECT_TRUE(StartsBeforeBenchmarkRates(MakeDate(1991, 4, 20)));
    EXPECT_EQ(BenchmarkInterest(100000, MakeDate(1991, 4, 21), MakeDate(1991, 4, 22)).segments.at(0).row, 1);
    EXPECT_TRUE(BenchmarkInterest(100000, MakeDate(1991, 4, 20), MakeDate(1992, 1, 1)).segments.empty());
    EXPECT_TRUE(BenchmarkInterest(100000, MakeDate(2015, 1, 2), MakeDate(2015, 1, 1)).segments.empty());
}

TEST(BenchmarkInterest, TheAdjustmentsOfLate2015AndTheLineOnTheLpr)
{
    // The header names the same latest adjustment in every case. The LPR line is appended only
    // when the period ends on 2019-08-20 or later.
    const struct {
        const char* name;
        Date start, end;
        const char* total;
        bool lprLine;
    } cases[] = {
        { "ends the day before 2015-08-26: as with 38 rows", MakeDate(2015, 6, 28), MakeDate(2015, 8, 25),
            "767.92", false },
        { "across 2015-08-26", MakeDate(2015, 8, 1), MakeDate(2015, 9, 1), "413.47", false },
        { "across 2015-10-24", MakeDate(2015, 10, 1), MakeDate(2015, 11, 1), "390.56", false },
        { "a year of 2016 at 4.35", MakeDate(2016, 1, 1), MakeDate(2017, 1, 1), "4350.00", false },
        { "ends 2019-08-19", MakeDate(2019, 1, 1), MakeDate(2019, 8, 19), "2755.00", false },
        { "ends 2019-08-20", MakeDate(2019, 1, 1), MakeDate(2019, 8, 20), "2767.08", true },
        { "up to 2026", MakeDate(2016, 1, 1), MakeDate(2026, 12, 31), "53900.00", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines lines = BenchmarkMemoLines("100000", c.start, c.end);
        EXPECT_EQ(lines.at(3), " 最新基准利率调整日期：2015年10月24日");
        EXPECT_EQ(lines.at(6), std::string(" 计算结果：") + c.total);
        // The last line is compared with the constant's text after a leading blank.
        EXPECT_EQ(lines.back() == " " + std::string(kLprTakesOverText), c.lprLine);
    }
}

TEST(BenchmarkInterest, WholeTableChainsEveryDayOnce)
{
    // Across the whole table's span, every row gives exactly one segment, in order and at the
    // over-five-years rate, chained end to start, so no day is dropped or counted twice.
    const Date start = MakeDate(1991, 4, 21), end = MakeDate(2026, 12, 31);
    const BenchmarkResult result = BenchmarkInterest(100000, start, end);
    EXPECT_EQ(result.tier, RateTier::Over5Years);
    ASSERT_EQ(result.segments.size(), static_cast<std::size_t>(kBenchmarkRowCount));
    EXPECT_EQ(result.segments.front().first, start);
    EXPECT_EQ(result.segments.back().last, end);
    for (std::size_t i = 0; i < result.segments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result.segments[i].row, static_cast<int>(i) + 1);
        EXPECT_EQ(result.segments[i].rate, BenchmarkRate(result.segments[i].row, RateTier::Over5Years));
        if (i > 0) {
            EXPECT_EQ(result.segments[i].first, result.segments[i - 1].last);
        }
    }
    const Lines lines = BenchmarkMemoLines("100000", start, end);
    // Eight header lines, one detail line per row, and the closing LPR line.
    ASSERT_EQ(lines.size(), 8u + kBenchmarkRowCount + 1); // and the line on the LPR
    EXPECT_EQ(lines.back(), " " + std::string(kLprTakesOverText));
    EXPECT_EQ(lines[8].substr(0, 1), "\n");
    EXPECT_EQ(lines[9].substr(0, 5), "     ");
    EXPECT_EQ(lines[6], " 计算结果：" + FormatFixed2(result.total));
}

// One run of an interest tab, step by step: what it shows and where it stops.
TEST(InterestTabView, EachRunShowsItsStepsAndStopsWhereItShould)
{
    using Rate = std::optional<DamagesRateOption>;
    // The tail of the conversion error, which begins with a quote and the text as typed.
    const std::string notANumber = "' is not a valid floating point value";
    struct Case {
        const char* name;
        bool damages;
        const char* amount;
        const char* rate;
        Rate agreedRate;
        Date start, end;
        // Designated initializers leave every unnamed field at its default, so each case states
        // only what that run should set.
        InterestTabView expected;
    };
    const Date july1 = MakeDate(2015, 7, 1);
    // The checks run in this order. Reversed dates stop with the interval text alone, an empty
    // amount only sets amountEmpty, and a bad amount clears the memo and sets the error. For
    // damages, an empty rate stops after echoing the amount, and a bad rate sets the error.
    // Without an agreed rate, the benchmark path checks the amount before the 1991-04-21 start and
    // ignores the rate text.
    const Case cases[] = {
        { "dates out of order", false, "100", "", {}, MakeDate(2015, 7, 2), july1,
            { .intervalText = "日期选择有误" } },
        { "no amount", false, "", "", {}, july1, july1,
            { .intervalText = "间隔： 0年0个月0天", .amountEmpty = true } },
        { "an amount that is not a number", false, "100x", "", {}, july1, july1,
            { .intervalText = "间隔： 0年0个月0天", .clearMemo = true, .error = "'100x" + notANumber } },
        { "delayed interest", false, "100000", "", {}, MakeDate(2014, 8, 1), july1,
            { .intervalText = "间隔： 0年11个月0天",
                .clearMemo = true,
                .amountEcho = "一十万元",
                .memoLines = { " 债务金额(元):100000", " 迟延履行期间:2014-08-01至2015-07-01",
                    " 迟延履行期间的实际天数： 334天  ", " 利率:日万分之一点七五",
                    " 加倍部分债务利息（不含一般债务利息）：", "  5845" } } },
        { "damages, no rate yet", true, "500", "", DamagesRateOption::PerDay, july1, july1,
            { .intervalText = "间隔： 0年0个月0天", .clearMemo = true, .amountEcho = "五百元" } },
        { "damages, a rate that is not a number", true, "500", "-", DamagesRateOption::PerDay, july1, july1,
            { .intervalText = "间隔： 0年0个月0天",
                .clearMemo = true,
                .amountEcho = "五百元",
                .error = "'-" + notANumber } },
        { "damages per day, too high", true, "100000", "1.01", DamagesRateOption::PerDay,
            MakeDate(2015, 1, 1), MakeDate(2015, 1, 1),
            { .intervalText = "间隔： 0年0个月0天",
                .clearMemo = true,
                .amountEcho = "一十万元",
                .memoLines = { " 金额(元):100000", "", " 逾期： 0天  ", " 约定利率：日利率 1.01%", "",
                    " -----------------------------------", " 利率过高，填写可能有误",
                    " 【计算结果】逾期违约金(元)：0.00" } } },
        { "damages per month at the limit", true, "100000", "10", DamagesRateOption::PerMonth,
            MakeDate(2015, 1, 1), MakeDate(2015, 2, 1),
            { .intervalText = "间隔： 0年1个月0天",
                .clearMemo = true,
                .amountEcho = "一十万元",
                .memoLines = { " 金额(元):100000", "", " 逾期： 0年  1个月 0天", " 约定利率：月利率 10%", "",
                    " -----------------------------------", " 【计算结果】逾期违约金(元)：10000.00" } } },
        { "benchmark rates before 1991-04-21", true, "1", "", std::nullopt, MakeDate(1991, 4, 20),
            MakeDate(1991, 4, 21),
            { .intervalText = "间隔： 0年0个月1天", .message = "起始日期不能早于1991年4月21日" } },
        { "benchmark rates, no amount before the date check", true, "", "", std::nullopt,
            MakeDate(1991, 4, 20), MakeDate(1991, 4, 21),
            { .intervalText = "间隔： 0年0个月1天", .amountEmpty = true } },
        { "benchmark rates, the rate text unread", true, "1", "x", std::nullopt, MakeDate(1991, 4, 21),
            MakeDate(1991, 4, 21),
            { .intervalText = "间隔： 0年0个月0天",
                .clearMemo = true,
                .amountEcho = "一元",
                .memoLines = BenchmarkMemoLines("1", MakeDate(1991, 4, 21), MakeDate(1991, 4, 21)) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // damages selects the damages tab, where an empty agreedRate runs the benchmark
        // calculation; otherwise the delayed-interest tab runs.
        const InterestTabView view = c.damages
            ? DamagesTabView(c.amount, c.rate, c.agreedRate, c.start, c.end)
            : DelayedInterestTabView(c.amount, c.start, c.end);
        // Every field is compared, so a run that sets anything beyond its expected fields also
        // fails.
        EXPECT_EQ(view.intervalText, c.expected.intervalText);
        EXPECT_EQ(view.amountEmpty, c.expected.amountEmpty);
        EXPECT_EQ(view.message, c.expected.message);
        EXPECT_EQ(view.clearMemo, c.expected.clearMemo);
        EXPECT_EQ(view.amountEcho, c.expected.amountEcho);
        EXPECT_EQ(view.memoLines, c.expected.memoLines);
        EXPECT_EQ(view.error, c.expected.error);
    }
}

} // namespace
} // namespace quilvar
