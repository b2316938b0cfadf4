// SPDX-License-Identifier: Apache-2.0
// The sheet of the "LPR利息" tab: every period as the memo shows it, and their sum.
#include "core/lpr_tab.h"
#include "core/sheets/lpr_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// The sheet and the view are built from the same input. The basics field drops the amount's
// leading blank. The method paragraph is the memo line at index 8 without its prefix. Each of the
// four table rows, joined with the memo's punctuation, is the memo line from index 10 on.
TEST(LprInterestSheet, EveryPeriodAsTheMemoShowsIt)
{
    const LprTabInput input { .amountText = " 100000",
        .multiplierText = "1",
        .start = MakeDate(2019, 1, 1),
        .end = MakeDate(2020, 1, 1),
        .filePath = "/home/judge/.config/quilvar/lpr" };
    const LprTabView view = LprInterestTabView(input);
    const CalculationSheet sheet = SheetOf(LprInterestSheet(input, kMadeOn));
    EXPECT_EQ(sheet.title, "LPR利息计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "本金（元）"), "100000");
    EXPECT_EQ(Field(basics, "大写"), view.amountEcho);
    EXPECT_EQ(Field(basics, "计息天数"), "算头不算尾，共365天");
    EXPECT_EQ("计算方法：" + Section(sheet, "计算方法").paragraphs.at(0), view.memoLines.at(8));
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "计算结果（元）"), "4293.42");

    const SheetSection& working = Section(sheet, "分段明细");
    ASSERT_TRUE(working.table.has_value());
    // This is an ASSERT because the loop indexes exactly four rows.
    ASSERT_EQ(working.table->rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& row = working.table->rows[i];
        EXPECT_EQ(
            row[0] + "，" + row[1] + "天，" + row[2] + "，利息" + row[3] + "元", view.memoLines.at(10 + i));
    }
    // The sum line is an equation here because the four rounded interests add exactly to 4293.42.
    EXPECT_EQ(working.notes,
        (Texts { "合计：2753.01 + 360.96 + 701.92 + 477.53 = 4293.42",
            "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。" }));
}

// A rejected file entry is reported in the basics, and its value is not charged. 360.96 is 4250 ×
// 31 / 365 at the built-in 4.25 %.
TEST(LprInterestSheet, SaysWhichEntriesOfTheFileWereLeftOut)
{
    const LprFileProblem problems[] = { { "20190820", "早于或等于内置数据的最后一期", "9.99,9.99" } };
    const LprTabInput input { .amountText = "100000",
        .multiplierText = "1",
        .start = MakeDate(2019, 8, 20),
        .end = MakeDate(2019, 9, 20),
        .fileProblems = problems,
        .filePath = "lpr" };
    const CalculationSheet sheet = SheetOf(LprInterestSheet(input, kMadeOn));
    EXPECT_EQ(Section(sheet, "基本情况").paragraphs,
        Texts { "文件lpr中的“20190820=9.99,9.99”一项早于或等于内置数据的最后一期，未采用。" });
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "计算结果（元）"), "360.96");
}

// Over thirty years, the rounded period interests need not add to the total, which is rounded
// once. The first note then gives only the total. A second note, starting with the explanation
// prefix, appears exactly when the fen gap is nonzero.
TEST(LprInterestSheet, ManyPeriodsAddUpWithoutAnEquation)
{
    const LprTabInput input { .amountText = "1000000",
        .multiplierText = "1.5",
        .start = MakeDate(1995, 3, 1),
        .end = MakeDate(2025, 3, 1),
        .filePath = "lpr" };
    const CalculationSheet sheet = SheetOf(LprInterestSheet(input, kMadeOn));
    const SheetSection& working = Section(sheet, "分段明细");
    const Texts interests = Column(working, 3);
    // More than twelve periods ensure a long column, where rounding gaps can arise.
    ASSERT_GT(interests.size(), 12u);
    const std::string total = LprInterestTabView(input).totalText;
    EXPECT_EQ(working.notes.at(0), "合计：" + total);
    const long long gap = Fen(total) - FenSum(interests);
    EXPECT_EQ(working.notes.at(1).starts_with("说明："), gap != 0);
}

} // namespace
} // namespace quilvar
