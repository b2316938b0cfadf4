// SPDX-License-Identifier: Apache-2.0
// One run of a fee tab: what the amount entry's text gives, the echo, the fees the tab
// keeps and the three slots' texts.
#include "core/fee_tabs.h"

#include <gtest/gtest.h>
#include <string>

namespace quilvar {
namespace {

using enum FeeAmountState;

// Empty text is Empty; a blank, letters, zero or a negative amount is Unusable, with no echo, zero
// fees and empty slots. For 250000 the property fee is 50 + 2250 + 2000 + 750 = 5050. Divorce is
// the base plus 250, and personality the base plus 1250, so bases of 50 and 100 give 300 and 1350,
// while bases of 300 and 500 give 550 and 1750.
TEST(AcceptanceFeeTabView, TheAmountThenTheFeesAsTheSlotsShowThem)
{
    const struct {
        const char* name;
        const char* amount;
        int divorceBase, personalityBase;
        FeeScope scope;
        DisplayMode mode;
        FeeAmountState state;
        const char* echo;
        AcceptanceFees fees;
        const char* property;
        const char* divorce;
        const char* personality;
    } cases[] = {
        { "nothing typed", "", 50, 100, FeeScope::Full, DisplayMode::Digits, Empty, "", {}, "", "", "" },
        { "a blank", " ", 50, 100, FeeScope::Full, DisplayMode::Digits, Unusable, "", {}, "", "", "" },
        { "not a number", "12a", 50, 100, FeeScope::Full, DisplayMode::Digits, Unusable, "", {}, "", "", "" },
        { "zero", "0", 50, 100, FeeScope::Full, DisplayMode::Digits, Unusable, "", {}, "", "", "" },
        { "below zero", "-5", 50, 100, FeeScope::Full, DisplayMode::Digits, Unusable, "", {}, "", "", "" },
        { "the worked example", "250000", 50, 100, FeeScope::Full, DisplayMode::Digits, Usable, "二十五万元",
            { 5050, 300, 1350 }, "5050.00", "300.00", "1350.00" },
        { "a point at the end, halved", "100000.", 50, 100, FeeScope::Half, DisplayMode::Digits, Usable,
            "一十万元", { 1150, 25, 300 }, "1150.00", "25.00", "300.00" },
        { "the highest bases, in capital numerals", "250000", 300, 500, FeeScope::Full, DisplayMode::Capital,
            Usable, "二十五万元", { 5050, 550, 1750 }, "五千零五十元", "五百五十元", "一千七百五十元" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Half scope halves all three fees, bases included: for 100000, fees of 2300, 50 and 600
        // become 1150, 25 and 300. A trailing point still reads as a number. Capital mode changes
        // only the slot texts, not the fees.
        const AcceptanceFeeView view
            = AcceptanceFeeTabView(c.amount, c.divorceBase, c.personalityBase, c.scope, c.mode);
        EXPECT_EQ(view.amountState, c.state);
        EXPECT_EQ(view.amountEcho, c.echo);
        EXPECT_EQ(view.fees.property, c.fees.property);
        EXPECT_EQ(view.fees.divorce, c.fees.divorce);
        EXPECT_EQ(view.fees.personality, c.fees.personality);
        EXPECT_EQ(view.propertyText, c.property);
        EXPECT_EQ(view.divorceText, c.divorce);
        EXPECT_EQ(view.personalityText, c.personality);
    }
}

// A comma makes the amount unusable. For 12345.67, execution is 50 + 2345.67 × 1.5% = 85.185,
// shown as 85.19, and preservation is 30 + 11345.67 × 1% = 143.46. The payment order fee is a
// third of the property fee, 108.64175 ÷ 3, shown as 36.21. At 896000, preservation is 30 + 990 +
// 3980 = 5000.
TEST(ApplicationFeeTabView, TheAmountThenTheFeesAsTheSlotsShowThem)
{
    const struct {
        const char* name;
        const char* amount;
        DisplayMode mode;
        FeeAmountState state;
        const char* echo;
        const char* execution;
        const char* preservation;
        const char* paymentOrder;
    } cases[] = {
        { "nothing typed", "", DisplayMode::Digits, Empty, "", "", "", "" },
        { "not a number", "1,000", DisplayMode::Digits, Unusable, "", "", "", "" },
        { "below zero", "-1", DisplayMode::Digits, Unusable, "", "", "", "" },
        { "fen", "12345.67", DisplayMode::Digits, Usable, "一万二千三百四十五元六角七分", "85.19", "143.46",
            "36.21" },
        { "preservation at its ceiling, in capital numerals", "896000", DisplayMode::Capital, Usable,
            "八十九万六千元", "一万一千三百六十元", "五千元", "四千二百五十三元三角三分" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ApplicationFeeView view = ApplicationFeeTabView(c.amount, c.mode);
        EXPECT_EQ(view.amountState, c.state);
        EXPECT_EQ(view.amountEcho, c.echo);
        EXPECT_EQ(view.executionText, c.execution);
        EXPECT_EQ(view.preservationText, c.preservation);
        EXPECT_EQ(view.paymentOrderText, c.paymentOrder);
    }
    // At 896000 the preservation fee equals the ceiling exactly, as a number and not only in the
    // shown text.
    EXPECT_EQ(
        ApplicationFeeTabView("896000", DisplayMode::Digits).fees.preservation, kPreservationFeeCeiling);
}

} // namespace
} // namespace quilvar
