// SPDX-License-Identifier: Apache-2.0
// The sheet of the fee allocation dialog: the rows, the shares and the dialog's summary.
#include "core/allocation.h"
#include "core/sheets/fee_allocation_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// With 3333 of 10000 and a fee of 50.00, the shares round to 16.67 and 33.34, which add to 50.01,
// so the summary reports the fee less their sum, -0.01. The four rows of 100000 add up exactly.
// Entries of 0.00 get no row, amounts are shown to the fen, and the 合计 row leaves the percentage
// blank.
TEST(FeeAllocationSheet, RowsSharesAndTheRoundingDifference)
{
    const struct {
        const char* name;
        FeeAllocationSheetInput input;
        std::vector<Texts> rows;
        const char* summary;
    } cases[] = {
        { "3333 of 10000",
            { "财产案件", "10000", "50.00", { "3333", "6667.00", "0.00", "0.00" },
                { "16.67", "33.34", "0.00", "0.00" } },
            // Typed and written by the dialog alike, to the fen.
            { { "第1项", "3333.00", "33.33%", "16.67" }, { "第2项", "6667.00", "66.67%", "33.34" },
                { "合计", "10000.00", "", "50.01" } },
            "因四舍五入，总诉讼费与分项诉讼费之和相差-0.01" },
        { "four rows of 100000",
            { "", "100000", "2300.00", { "40000", "30000", "20000", "10000.00" },
                { "920.00", "690.00", "460.00", "230.00" } },
            { { "第1项", "40000.00", "40.00%", "920.00" }, { "第2项", "30000.00", "30.00%", "690.00" },
                { "第3项", "20000.00", "20.00%", "460.00" }, { "第4项", "10000.00", "10.00%", "230.00" },
                { "合计", "100000.00", "", "2300.00" } },
            "分项诉讼费与总诉讼费 相符！" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationSheet sheet = SheetOf(FeeAllocationSheet(c.input, kMadeOn));
        EXPECT_EQ(sheet.title, "诉讼费用负担计算书");
        const SheetSection& basics = Section(sheet, "基本情况");
        // A blank case type is shown as (none).
        EXPECT_EQ(
            Field(basics, "案件类型"), c.input.caseName.empty() ? "(none)" : std::string(c.input.caseName));
        EXPECT_EQ(Field(basics, "标的金额（元）"), c.input.amountText);
        EXPECT_EQ(Field(basics, "诉讼费（元）"), c.input.feeText);
        const SheetSection& shares = Section(sheet, "负担明细");
        ASSERT_TRUE(shares.table.has_value());
        EXPECT_EQ(shares.table->rows, c.rows);
        EXPECT_EQ(shares.notes, Texts { c.summary });
        // The dialog's own summary, from the same shares, without its outer blanks.
        const std::vector<std::string> shown(c.input.shareTexts.begin(), c.input.shareTexts.end());
        std::string summary = AllocationSummaryText(ShareDifference(ParseDecimal(c.input.feeText), shown));
        // Leading and trailing spaces are trimmed. On an all-blank summary, find_first_not_of
        // returns npos, which empties the string, and the second erase then starts at 0.
        summary.erase(0, summary.find_first_not_of(' '));
        summary.erase(summary.find_last_not_of(' ') + 1);
        // The sheet's note must be the dialog's own wording.
        EXPECT_EQ(shares.notes.front(), summary);
    }
}

} // namespace
} // namespace quilvar
