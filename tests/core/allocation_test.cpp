// SPDX-License-Identifier: Apache-2.0
#include "core/allocation.h"
#include "core/number_text.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace quilvar {
namespace {

// Both texts are compared exactly, spaces included. kDiffers is followed by the signed difference,
// fee minus the sum of shown shares.
const std::string kMatch = " 分项诉讼费与总诉讼费 相符！  ";
const std::string kDiffers = " 因四舍五入，总诉讼费与分项诉讼费之和相差";

// The dialog's four rows wired the way the form wires them: writing a row's text runs
// its handler at once when the text changes, and each handler calls AllocateFee.
class AllocationDialog {
public:
    AllocationDialog(double amount, double fee)
        : amount_(amount)
        , fee_(fee)
    {
    }

    void Type(int row, std::string text) { SetRow(row, std::move(text)); }

    // Row texts start as "0", so writing "0" again fires no handler.
    std::array<std::string, 4> rows { "0", "0", "0", "0" };
    std::array<std::string, 4> shares;
    std::string summary;
    // Only row 1 is open at first; row 4 is never opened, since it only shows a remainder.
    std::array<bool, 4> open { true, false, false, false };
    // Counts the handler calls whose step came back over-allocated.
    int inputErrors = 0;

private:
    void SetRow(int row, std::string text)
    {
        std::string& current = rows[static_cast<std::size_t>(row - 1)];
        // An unchanged text fires nothing, which ends the cascade when a handler writes back the
        // remainder already shown.
        if (current == text)
            return;
        current = std::move(text);
        // Row 4 has no handler, so writing its remainder ends the chain.
        if (row <= 3)
            RowChanged(row);
    }

    void RowChanged(int row)
    {
        // A blank row recomputes nothing and leaves shares and summary as they were.
        if (IsBlankText(rows[static_cast<std::size_t>(row - 1)]))
            return;
        // Filling an empty row with "0" goes through SetRow, so that row's own handler can run
        // here first.
        for (int other = 1; other <= 4; ++other) {
            if (other != row && rows[static_cast<std::size_t>(other - 1)].empty())
                SetRow(other, "0");
        }
        std::array<double, 4> values {};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = ParseDecimal(rows[i]);
        const AllocationStep step = AllocateFee(amount_, fee_, values, row);
        // Written before the over-allocation check, so the next row's handler runs, possibly on a
        // negative remainder. That inner handler sets shares first; the outer one then overwrites
        // them unless it returns early.
        SetRow(row + 1, step.remainderText);
        if (step.overAllocated) {
            ++inputErrors;
            return;
        }
        shares = step.shareTexts;
        summary = step.summaryText;
        // open is indexed from zero, so open[row] is the next row; row 3 never opens row 4.
        if (row < 3)
            open[static_cast<std::size_t>(row)] = step.nextRowOpens;
    }

    double amount_;
    double fee_;
};

using Texts = std::array<std::string, 4>;

TEST(FeeAllocation, RoundedSharesThatMissTheFeeAreReported)
{
    AllocationDialog dialog(10000, 50);
    dialog.Type(1, "3333");
    EXPECT_EQ(dialog.rows, (Texts { "3333", "6667.00", "0.00", "0.00" }));
    // 16.665 and 33.335 both round up.
    EXPECT_EQ(dialog.shares, (Texts { "16.67", "33.34", "0.00", "0.00" }));
    EXPECT_EQ(dialog.summary, kDiffers + "-0.01");
    EXPECT_TRUE(dialog.open[1]);
    EXPECT_FALSE(dialog.open[2]);

    dialog.Type(1, "2500");
    EXPECT_EQ(dialog.rows[1], "7500.00");
    EXPECT_EQ(dialog.shares, (Texts { "12.50", "37.50", "0.00", "0.00" }));
    EXPECT_EQ(dialog.summary, kMatch);
}

TEST(FeeAllocation, ThreeRowCascade)
{
    // The fee is 2.3% of the amount, so 40000, 30000, 20000 and 10000 give 920, 690, 460 and 230,
    // summing to exactly 2300.
    AllocationDialog dialog(100000, 2300);
    dialog.Type(1, "40000");
    EXPECT_EQ(dialog.rows[1], "60000.00");
    dialog.Type(2, "30000");
    EXPECT_EQ(dialog.rows[2], "30000.00");
    EXPECT_TRUE(dialog.open[2]);
    dialog.Type(3, "20000");
    EXPECT_EQ(dialog.rows, (Texts { "40000", "30000", "20000", "10000.00" }));
    EXPECT_EQ(dialog.shares, (Texts { "920.00", "690.00", "460.00", "230.00" }));
    EXPECT_EQ(dialog.summary, kMatch);
    EXPECT_EQ(dialog.inputErrors, 0);
}

TEST(FeeAllocation, RoundingDifferencesAddUp)
{
    AllocationDialog dialog(10000, 50);
    dialog.Type(1, "3333");
    dialog.Type(2, "3333");
    EXPECT_EQ(dialog.rows[2], "3334.00");
    EXPECT_TRUE(dialog.open[2]);
    EXPECT_EQ(dialog.shares, (Texts { "16.67", "16.67", "16.67", "0.00" }));
    EXPECT_EQ(dialog.summary, kDiffers + "-0.01");

    // Row 4 gets 1.00, and 1 × 0.005 = 0.005 rounds to 0.01, pushing the sum to 50.02.
    dialog.Type(3, "3333");
    EXPECT_EQ(dialog.rows[3], "1.00");
    EXPECT_EQ(dialog.shares, (Texts { "16.67", "16.67", "16.67", "0.01" }));
    EXPECT_EQ(dialog.summary, kDiffers + "-0.02");
}

// 1 × 0.0025 rounds to 0.00 and 9999 × 0.0025 = 24.9975 to 25.00, so the shown shares still add to
// the fee.
TEST(FeeAllocation, SmallShareRoundsToNothing)
{
    AllocationDialog dialog(10000, 25);
    dialog.Type(1, "1");
    EXPECT_EQ(dialog.shares, (Texts { "0.00", "25.00", "0.00", "0.00" }));
    EXPECT_EQ(dialog.summary, kMatch);
}

// A zero remainder keeps row 2 closed; typing 0 hands the whole amount back to row 2 and reopens
// it.
TEST(FeeAllocation, WholeAmountInOneRowAndBackToZero)
{
    AllocationDialog dialog(10000, 50);
    dialog.Type(1, "10000");
    EXPECT_EQ(dialog.rows[1], "0.00");
    EXPECT_FALSE(dialog.open[1]);
    EXPECT_EQ(dialog.shares, (Texts { "50.00", "0.00", "0.00", "0.00" }));
    EXPECT_EQ(dialog.summary, kMatch);

    dialog.Type(1, "0");
    EXPECT_EQ(dialog.rows[1], "10000.00");
    EXPECT_TRUE(dialog.open[1]);
    EXPECT_EQ(dialog.shares, (Texts { "0.00", "50.00", "0.00", "0.00" }));
}

TEST(FeeAllocation, RemainderAFractionOfAFenBelowZero)
{
    // The remainders travel as two-decimal texts: 6666.665 is shown as 6666.66, which
    // leaves 0.01 for row 3 and about -0.005 for row 4.
    AllocationDialog dialog(10000, 50);
    // The one error comes from row 3's handler on the -0.005 left for row 4. The shares are row
    // 1's step: 16.666675 → 16.67 and 33.3333 → 33.33, adding to 50.00.
    dialog.Type(1, "3333.335");
    EXPECT_EQ(dialog.rows, (Texts { "3333.335", "6666.66", "0.01", "0.00" }));
    EXPECT_EQ(dialog.inputErrors, 1);
    EXPECT_EQ(dialog.shares, (Texts { "16.67", "33.33", "0.00", "0.00" }));
    EXPECT_EQ(dialog.summary, kMatch);
    EXPECT_TRUE(dialog.open[1]);
    EXPECT_TRUE(dialog.open[2]);
}

TEST(FeeAllocation, PortionLargerThanTheAmount)
{
    AllocationDialog dialog(100000, 2300);
    dialog.Type(1, "120000");
    // Row 2's own handler still ran on the negative remainder; row 1's stopped after it.
    EXPECT_EQ(dialog.rows, (Texts { "120000", "-20000.00", "0.00", "0.00" }));
    // Row 2's step splits 120000 and -20000 at 2.3% into 2760 and -460, which add to 2300. It left
    // row 3 zero and was not over-allocated, so only row 1's step counts as an error.
    EXPECT_EQ(dialog.shares, (Texts { "2760.00", "-460.00", "0.00", "0.00" }));
    EXPECT_EQ(dialog.summary, kMatch);
    EXPECT_EQ(dialog.inputErrors, 1);

    // An over-allocated step still carries its remainder text but leaves the share texts and
    // summary empty.
    const AllocationStep step = AllocateFee(100000, 2300, { 120000, 0, 0, 0 }, 1);
    EXPECT_TRUE(step.overAllocated);
    EXPECT_EQ(step.remainderText, "-20000.00");
    EXPECT_EQ(step.shareTexts, Texts {});
    EXPECT_EQ(step.summaryText, "");
}

TEST(FeeAllocation, ExactSplitsAreNeverOverAllocated)
{
    // In binary, 0.05 + 9999.95 and 1234.56 + 8765.44 come out a few 1e-13 above 10000.
    for (const char* typed : { "0.05", "1234.56", "0.1", "3333.33" }) {
        SCOPED_TRACE(typed);
        AllocationDialog dialog(10000, 50);
        dialog.Type(1, typed);
        EXPECT_EQ(dialog.inputErrors, 0);
        EXPECT_EQ(dialog.rows[2], "0.00");
        EXPECT_FALSE(dialog.open[2]);
    }
    // A millionth of a yuan too much is still too much.
    EXPECT_TRUE(AllocateFee(10000, 50, { 10000.000001, 0, 0, 0 }, 1).overAllocated);
    // Whatever tolerance AllocateFee allows lies between those few 1e-13 and a millionth.
    EXPECT_FALSE(AllocateFee(10000, 50, { 10000, 0, 0, 0 }, 1).overAllocated);
}

TEST(FeeAllocation, ResidueBelowHalfAFenIsAMatch)
{
    // Residues smaller than half a fen in size read as a match; -0.005 itself rounds to -0.01.
    EXPECT_EQ(AllocationSummaryText(-0.004), kMatch);
    EXPECT_EQ(AllocationSummaryText(-1e-13), kMatch);
    EXPECT_EQ(AllocationSummaryText(0.004999), kMatch);
    EXPECT_EQ(AllocationSummaryText(-0.005), kDiffers + "-0.01");
    EXPECT_EQ(AllocationSummaryText(0.02), kDiffers + "0.02");
    const std::string shown[] = { "16.67", "33.34", "0.00", "0.00" };
    // 50 − (16.67 + 33.34) = -0.01.
    EXPECT_EQ(FormatFixed2(ShareDifference(50, shown)), "-0.01");
}

TEST(FeeAllocation, OnlyRowsOneToThreeHaveHandlers)
{
    // Only rows 1–3 have handlers, so rows 0 and 4 are rejected.
    EXPECT_THROW(AllocateFee(10000, 50, {}, 0), std::invalid_argument);
    EXPECT_THROW(AllocateFee(10000, 50, {}, 4), std::invalid_argument);
}

TEST(FeeAllocation, BlankTexts)
{
    EXPECT_TRUE(IsBlankText(""));
    // Any run of spaces, tabs and line breaks counts as blank; a zero or any other character does
    // not.
    EXPECT_TRUE(IsBlankText(" \t\r\n "));
    EXPECT_FALSE(IsBlankText(" 0 "));
    EXPECT_FALSE(IsBlankText("元"));
}

} // namespace
} // namespace quilvar
