// SPDX-License-Identifier: Apache-2.0
// The sheet of the "迟延利息" tab, with the memo's figures.
#include "core/interest.h"
#include "core/sheets/delayed_interest_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

TEST(DelayedInterestSheet, TheMemosFigures)
{
    const Date start = MakeDate(2014, 8, 1);
    const Date end = MakeDate(2015, 7, 1);
    const CalculationSheet sheet = SheetOf(DelayedInterestSheet("100000", start, end, kMadeOn));
    EXPECT_EQ(sheet.title, "迟延履行期间债务利息计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "债务金额（元）"), "100000");
    EXPECT_EQ(Field(basics, "金额大写"), "一十万元");
    EXPECT_EQ(Field(basics, "迟延履行期间"), "2014年8月1日至2015年7月1日");
    EXPECT_EQ(Field(basics, "间隔"), "0年11个月0天");
    EXPECT_EQ(Field(basics, "实际天数"), "334天");
    EXPECT_EQ(Field(basics, "利率"), "日万分之一点七五");
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "加倍部分债务利息（元）"), "5845");
    EXPECT_EQ(Section(sheet, "计算过程").paragraphs, (Texts { "100000 × 0.000175 × 334 = 5845" }));

    // A debt of ten million and more: the memo's extended reading of the amount decides the
    // fifteenth digit, and the sheet follows the memo.
    const std::string large = "12345678.91";
    const std::vector<std::string> memo = DelayedInterestMemoLines(large, start, end);
    const CalculationSheet largeSheet = SheetOf(DelayedInterestSheet(large, start, end, kMadeOn));
    EXPECT_EQ("  " + Field(Section(largeSheet, "计算结果"), "加倍部分债务利息（元）"), memo.back());
}

} // namespace
} // namespace quilvar
