// SPDX-License-Identifier: Apache-2.0
// The sheets of the "违约金" tab, with the memo's figures: at an agreed rate, and at the
// benchmark rates segment by segment.
#include "core/interest.h"
#include "core/sheets/damages_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// Each case runs the agreed-rate path from the shared start of 2014-08-01, so only the rate, its
// unit and the end vary. The working splits the overdue span by unit. Per month, 11 months and 15
// days give 100000 × 1.5% × 11 = 16500 plus 100000 × 1.5% ÷ 30 × 15 = 750, so 17250.00. Per year,
// 36000 + 1500 + 500 = 38000.00.
TEST(DamagesSheet, AgreedRateFiguresAsTheMemoShowsThem)
{
    const struct {
        const char* name;
        const char* rate;
        DamagesRateOption option;
        Date end;
        const char* overdue;
        const char* rateField;
        const char* damages;
        const char* working;
        // Whether the result section carries the note that the rate is too high; of these cases
        // only the 2% per-day rate sets it.
        bool warning;
    } cases[] = {
        { "per day", "0.05", DamagesRateOption::PerDay, MakeDate(2015, 7, 1), "334天", "日利率 0.05%",
            "16700.00", "100000 × 0.05% × 334（天） = 16700.00", false },
        { "per month with days", "1.5", DamagesRateOption::PerMonth, MakeDate(2015, 7, 16), "0年11个月15天",
            "月利率 1.5%", "17250.00", "100000 × 1.5% × 11（月） + 100000 × 1.5% ÷ 30 × 15（天） = 17250.00",
            false },
        { "per year", "18", DamagesRateOption::PerYear, MakeDate(2016, 9, 11), "2年1个月10天", "年利率 18%",
            "38000.00",
            "100000 × 18% × 2（年） + 100000 × 18% ÷ 12 × 1（月） + 100000 × 18% ÷ 360 × 10（天） = 38000.00",
            false },
        { "a rate above the warning", "2", DamagesRateOption::PerDay, MakeDate(2014, 8, 11), "10天",
            "日利率 2%", "20000.00", "100000 × 2% × 10（天） = 20000.00", true },
    };
    const Date start = MakeDate(2014, 8, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationSheet sheet
            = SheetOf(DamagesSheet("100000", c.rate, c.option, start, c.end, kMadeOn));
        EXPECT_EQ(sheet.title, "违约金计算书");
        const SheetSection& basics = Section(sheet, "基本情况");
        EXPECT_EQ(Field(basics, "逾期"), c.overdue);
        EXPECT_EQ(Field(basics, "约定利率"), c.rateField);
        const SheetSection& result = Section(sheet, "计算结果");
        EXPECT_EQ(Field(result, "逾期违约金（元）"), c.damages);
        // The memo is built from the same inputs, and its last line must end with the sheet's
        // figure, so the two outputs cannot drift apart.
        const std::vector<std::string> memo = AgreedRateMemoLines("100000", c.rate, c.option, start, c.end);
        EXPECT_EQ(memo.back(), " 【计算结果】逾期违约金(元)：" + std::string(c.damages));
        EXPECT_EQ(result.notes, c.warning ? Texts { "利率过高，填写可能有误" } : Texts {});
        EXPECT_EQ(Section(sheet, "计算过程").paragraphs, Texts { c.working });
    }
}

// With no rate text and no option, the sheet takes the benchmark path: the title changes, and the
// interest is split into segments at the benchmark rate's adjustment dates.
TEST(DamagesSheet, BenchmarkSegmentsAsTheMemoShowsThemAndTheirSum)
{
    const Date start = MakeDate(2014, 1, 1);
    const Date end = MakeDate(2015, 12, 31);
    const CalculationSheet sheet = SheetOf(DamagesSheet("100000", "", std::nullopt, start, end, kMadeOn));
    EXPECT_EQ(sheet.title, "逾期利息计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "期间"), "1年11个月30天");
    EXPECT_EQ(Field(basics, "所属利率档"), "一至三年（含三年）");
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "计算结果（元）"), "11519.17");

    const SheetSection& working = Section(sheet, "分段明细");
    ASSERT_TRUE(working.table.has_value());
    // The segment texts come from the benchmark calculation itself, with the principal as a
    // number, so the table must have exactly one row per segment.
    const std::vector<std::string> segments = BenchmarkSegmentTexts(BenchmarkInterest(100000, start, end));
    ASSERT_EQ(working.table->rows.size(), segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(segments[i]);
        const auto& row = working.table->rows[i];
        EXPECT_EQ(row[0], std::to_string(i + 1));
        // Each row's rate, period, length and amount must appear in its segment's text in this
        // order, with these labels and a closing newline.
        EXPECT_NE(segments[i].find(
                      "基准利率" + row[1] + "计算期间" + row[2] + "共" + row[3] + " 金额" + row[4] + "\n"),
            std::string::npos);
    }
    // These seven rounded amounts add up exactly to 11519.17, so the note shows the whole addition
    // and no rounding remark.
    EXPECT_EQ(Column(working, 4),
        (Texts { "5483.75", "1650.00", "1118.06", "718.06", "845.83", "819.44", "884.03" }));
    EXPECT_EQ(working.notes,
        (Texts { "合计：5483.75 + 1650.00 + 1118.06 + 718.06 + 845.83 + 819.44 + 884.03 = 11519.17",
            "相邻两段以基准利率调整日相衔接，各段期间按起止日期相减计算，每日只计一次。" }));

    // The unrounded segments make the total; the rounded ones, as listed, can make a fen more.
    const Date early = MakeDate(2015, 6, 3);
    // Ending on 2015-06-03, the unrounded segment amounts sum to the total within 1e-9. Their
    // rounded forms sum to 8603.20 against a total of 8603.19, so the note shows only the total
    // and explains the 0.01 difference.
    const BenchmarkResult result = BenchmarkInterest(100000, start, early);
    long double sum = 0;
    for (const BenchmarkSegment& segment : result.segments)
        sum += segment.amount;
    EXPECT_NEAR(static_cast<double>(sum), result.total, 1e-9);
    const CalculationSheet uneven = SheetOf(DamagesSheet("100000", "", std::nullopt, start, early, kMadeOn));
    EXPECT_EQ(Section(uneven, "分段明细").notes,
        (Texts { "合计：8603.19",
            "说明：上列各项均已四舍五入至分，合计由各项未经四舍五入的数额相加得出，与上列各项之和8603."
            "20相差0.01元"
            "。",
            "相邻两段以基准利率调整日相衔接，各段期间按起止日期相减计算，每日只计一次。" }));

    // A span inside one rate period gives a single row, with its dates as yyyyMMdd至yyyyMMdd. Its
    // total note carries no addition, just the result field's figure.
    const CalculationSheet single = SheetOf(
        DamagesSheet("100000", "", std::nullopt, MakeDate(2015, 7, 1), MakeDate(2015, 8, 25), kMadeOn));
    const SheetSection& only = Section(single, "分段明细");
    EXPECT_EQ(Column(only, 2), Texts { "20150701至20150825" });
    EXPECT_EQ(only.notes, Texts { "合计：" + Field(Section(single, "计算结果"), "计算结果（元）") });
}

} // namespace
} // namespace quilvar
