// SPDX-License-Identifier: Apache-2.0
#include "core/fees.h"

#include <gtest/gtest.h>
#include <string>

namespace quilvar {
namespace {

struct FeeText {
    const char* digits;
    const char* capital;
};

// Checks one fee in both display modes, so every table row tests the number and its capital text
// together and a fee can't pass on its digits alone.
void ExpectShown(double fee, const FeeText& expected)
{
    EXPECT_EQ(FormatResult(fee, DisplayMode::Digits), expected.digits);
    EXPECT_EQ(FormatResult(fee, DisplayMode::Capital), expected.capital);
}

// Each row fixes an amount and its three fees at the default bases of 50 for divorce and 100 for
// personality rights. For 12345.67, the property fee is 50 + 2345.67 × 2.5% = 108.64, while
// divorce stays at its base up to 200000 and personality up to 50000.
TEST(AcceptanceFees, ScheduleExamplesWithDefaultBases)
{
    const struct {
        double amount;
        FeeText property, divorce, personality;
    } cases[] = {
        { 5000, { "50.00", "五十元" }, { "50.00", "五十元" }, { "100.00", "一百元" } },
        { 10000, { "50.00", "五十元" }, { "50.00", "五十元" }, { "100.00", "一百元" } },
        { 12345.67, { "108.64", "一百零八元六角四分" }, { "50.00", "五十元" }, { "100.00", "一百元" } },
        { 80000, { "1800.00", "一千八百元" }, { "50.00", "五十元" }, { "400.00", "四百元" } },
        { 100000, { "2300.00", "二千三百元" }, { "50.00", "五十元" }, { "600.00", "六百元" } },
        { 200000, { "4300.00", "四千三百元" }, { "50.00", "五十元" }, { "1100.00", "一千一百元" } },
        { 250000, { "5050.00", "五千零五十元" }, { "300.00", "三百元" }, { "1350.00", "一千三百五十元" } },
        { 1000000, { "13800.00", "一万三千八百元" }, { "4050.00", "四千零五十元" },
            { "5100.00", "五千一百元" } },
        { 20000000, { "141800.00", "一十四万一千八百元" }, { "99050.00", "九万九千零五十元" },
            { "100100.00", "一十万零一百元" } },
        { 30000000, { "191800.00", "一十九万一千八百元" }, { "149050.00", "一十四万九千零五十元" },
            { "150100.00", "一十五万零一百元" } },
    };
    for (const auto& c : cases) {
        // Labels any failure with the amount, so the broken row can be found.
        SCOPED_TRACE(std::to_string(c.amount));
        // The combined call is checked against the three single-fee functions, so the bundle can't
        // compute differently from them; the bases come in as arguments.
        const AcceptanceFees fees = ComputeAcceptanceFees(c.amount, 50, 100, FeeScope::Full);
        EXPECT_EQ(fees.property, ComputePropertyFee(c.amount));
        EXPECT_EQ(fees.divorce, ComputeDivorceFee(c.amount, 50));
        EXPECT_EQ(fees.personality, ComputePersonalityFee(c.amount, 100));
        ExpectShown(fees.property, c.property);
        ExpectShown(fees.divorce, c.divorce);
        ExpectShown(fees.personality, c.personality);
    }
}

TEST(AcceptanceFees, HalfScopeHalvesEachFee)
{
    // Half scope halves each full-scope fee. At 100000 the full fees of 2300, 50 and 600 become
    // 1150, 25 and 300.
    const AcceptanceFees fees = ComputeAcceptanceFees(100000, 50, 100, FeeScope::Half);
    EXPECT_EQ(fees.property, 1150);
    EXPECT_EQ(fees.divorce, 25);
    EXPECT_EQ(fees.personality, 300);
    ExpectShown(fees.property, { "1150.00", "一千一百五十元" });
    ExpectShown(fees.divorce, { "25.00", "二十五元" });
    ExpectShown(fees.personality, { "300.00", "三百元" });
}

TEST(AcceptanceFees, UsesTheBasesFromTheSettings)
{
    // Other bases move only the divorce and personality fees; the property fee at 1000 stays at
    // its minimum of 50.
    const AcceptanceFees fees = ComputeAcceptanceFees(1000, 300, 500, FeeScope::Full);
    ExpectShown(fees.property, { "50.00", "五十元" });
    ExpectShown(fees.divorce, { "300.00", "三百元" });
    ExpectShown(fees.personality, { "500.00", "五百元" });
    // The rate above each threshold is added on top of the configured base: 300 + (300000 −
    // 200000) × 0.5% = 800, and 500 + 50000 × 1% + 50000 × 0.5% = 1250.
    EXPECT_EQ(ComputeDivorceFee(300000, 300), 800);
    EXPECT_EQ(ComputePersonalityFee(150000, 500), 1250);
    // The caption shows both bases as whole numbers, in divorce-then-personality order.
    EXPECT_EQ(FeeBaseCaption(300, 500), "离婚300元 人格权500元");
    EXPECT_EQ(FeeBaseCaption(50, 100), "离婚50元 人格权100元");
}

// One amount and the fee expected for it, in digits only.
struct BoundaryCase {
    double amount;
    const char* fee;
};

// The schedules are continuous, so the fee at a bound is the same from either tier;
// 100 yuan on each side shows the rate of the tier below and of the tier above.
void ExpectFees(double (*compute)(double), const BoundaryCase* begin, const BoundaryCase* end)
{
    for (const BoundaryCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::to_string(c->amount));
        // Only the digits form is compared here; the capital text is covered by the example
        // tables.
        EXPECT_EQ(FormatResult(compute(c->amount), DisplayMode::Digits), c->fee);
    }
}

TEST(AcceptanceFees, PropertyTierBoundaries)
{
    const BoundaryCase cases[] = {
        { 0.01, "50.00" },
        { 9900, "50.00" },
        { 10000, "50.00" },
        { 10100, "52.50" },
        { 99900, "2297.50" },
        { 100000, "2300.00" },
        { 100100, "2302.00" },
        { 199900, "4298.00" },
        { 200000, "4300.00" },
        { 200100, "4301.50" },
        { 499900, "8798.50" },
        { 500000, "8800.00" },
        { 500100, "8801.00" },
        { 999900, "13799.00" },
        { 1000000, "13800.00" },
        { 1000100, "13800.90" },
        { 1999900, "22799.10" },
        { 2000000, "22800.00" },
        { 2000100, "22800.80" },
        { 4999900, "46799.20" },
        { 5000000, "46800.00" },
        { 5000100, "46800.70" },
        { 9999900, "81799.30" },
        { 10000000, "81800.00" },
        { 10000100, "81800.60" },
        { 19999900, "141799.40" },
        { 20000000, "141800.00" },
        { 20000100, "141800.50" },
    };
    ExpectFees(ComputePropertyFee, std::begin(cases), std::end(cases));
}

TEST(AcceptanceFees, DivorceAndPersonalityTierBoundaries)
{
    // Divorce fees stay at the base up to and including 200000, then grow at 0.5%. Personality
    // fees stay at 100 up to 50000, grow at 1% up to 100000 and at 0.5% beyond.
    const BoundaryCase divorce[] = {
        { 199900, "50.00" },
        { 200000, "50.00" },
        { 200100, "50.50" },
    };
    // The lambdas fix the default bases so that the two-argument functions fit the one-argument
    // pointer ExpectFees takes; only captureless lambdas convert to a function pointer.
    ExpectFees(
        [](double amount) { return ComputeDivorceFee(amount, 50); }, std::begin(divorce), std::end(divorce));
    const BoundaryCase personality[] = {
        { 49900, "100.00" },
        { 50000, "100.00" },
        { 50100, "101.00" },
        { 99900, "599.00" },
        { 100000, "600.00" },
        { 100100, "600.50" },
    };
    ExpectFees([](double amount) { return ComputePersonalityFee(amount, 100); }, std::begin(personality),
        std::end(personality));
}

// In every row the payment-order fee is one third of the property fee at the same amount, rounded
// to the fen: 2300 / 3 = 766.67 at 100000, and 50 / 3 = 16.67 at the minimum. Preservation is 30
// up to 1000, then 1% up to 100000 and 0.5% beyond, so 1001 gives 30.01.
TEST(ApplicationFees, ScheduleExamples)
{
    const struct {
        double amount;
        FeeText execution, preservation, paymentOrder;
    } cases[] = {
        { 1000, { "50.00", "五十元" }, { "30.00", "三十元" }, { "16.67", "一十六元六角七分" } },
        { 1001, { "50.00", "五十元" }, { "30.01", "三十元零一分" }, { "16.67", "一十六元六角七分" } },
        { 5000, { "50.00", "五十元" }, { "70.00", "七十元" }, { "16.67", "一十六元六角七分" } },
        { 10000, { "50.00", "五十元" }, { "120.00", "一百二十元" }, { "16.67", "一十六元六角七分" } },
        { 12345.67, { "85.19", "八十五元一角九分" }, { "143.46", "一百四十三元四角六分" },
            { "36.21", "三十六元二角一分" } },
        { 100000, { "1400.00", "一千四百元" }, { "1020.00", "一千零二十元" },
            { "766.67", "七百六十六元六角七分" } },
        { 500000, { "7400.00", "七千四百元" }, { "3020.00", "三千零二十元" },
            { "2933.33", "二千九百三十三元三角三分" } },
        { 896000, { "11360.00", "一万一千三百六十元" }, { "5000.00", "五千元" },
            { "4253.33", "四千二百五十三元三角三分" } },
        { 1000000, { "12400.00", "一万二千四百元" }, { "5000.00", "五千元" }, { "4600.00", "四千六百元" } },
        { 5000000, { "52400.00", "五万二千四百元" }, { "5000.00", "五千元" },
            { "15600.00", "一万五千六百元" } },
        { 10000000, { "77400.00", "七万七千四百元" }, { "5000.00", "五千元" },
            { "27266.67", "二万七千二百六十六元六角七分" } },
        { 20000000, { "87400.00", "八万七千四百元" }, { "5000.00", "五千元" },
            { "47266.67", "四万七千二百六十六元六角七分" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount));
        // The bundled result is checked against each single computation before the display texts
        // are compared.
        const ApplicationFees fees = ComputeApplicationFees(c.amount);
        EXPECT_EQ(fees.execution, ComputeExecutionFee(c.amount));
        EXPECT_EQ(fees.preservation, ComputePreservationFee(c.amount));
        EXPECT_EQ(fees.paymentOrder, ComputePaymentOrderFee(c.amount));
        ExpectShown(fees.execution, c.execution);
        ExpectShown(fees.preservation, c.preservation);
        ExpectShown(fees.paymentOrder, c.paymentOrder);
    }
}

// Execution is 50 up to 10000. Each extra 100 yuan then adds 1.50, 1.00, 0.50 and, above 10000000,
// 0.10. So 500000 gives 50 + 490000 × 1.5% = 7400.
TEST(ApplicationFees, ExecutionTierBoundaries)
{
    const BoundaryCase cases[] = {
        { 0.01, "50.00" },
        { 9900, "50.00" },
        { 10000, "50.00" },
        { 10100, "51.50" },
        { 499900, "7398.50" },
        { 500000, "7400.00" },
        { 500100, "7401.00" },
        { 4999900, "52399.00" },
        { 5000000, "52400.00" },
        { 5000100, "52400.50" },
        { 9999900, "77399.50" },
        { 10000000, "77400.00" },
        { 10000100, "77400.10" },
    };
    ExpectFees(ComputeExecutionFee, std::begin(cases), std::end(cases));
}

// Preservation reaches its ceiling of 5000 exactly at 896000 (1020 + 796000 × 0.5%) and stays
// there for every larger amount shown.
TEST(ApplicationFees, PreservationTierBoundariesAndCeiling)
{
    const BoundaryCase cases[] = {
        { 0.01, "30.00" },
        { 900, "30.00" },
        { 1000, "30.00" },
        { 1100, "31.00" },
        { 99900, "1019.00" },
        { 100000, "1020.00" },
        { 100100, "1020.50" },
        { 895900, "4999.50" },
        { 896000, "5000.00" },
        { 896100, "5000.00" },
        { 1e12, "5000.00" },
    };
    ExpectFees(ComputePreservationFee, std::begin(cases), std::end(cases));
    // Even an amount near the top of the double range yields the ceiling rather than a growing
    // value.
    EXPECT_EQ(ComputePreservationFee(1e300), 5000);
}

} // namespace
} // namespace quilvar

namespace quilvar {
namespace {

// Blank fields are reported before malformed ones. A divorce base outside 50–300 is reported
// before a personality base outside 100–500, as the "40" / "600" row shows. A leading blank is
// accepted, but a trailing blank makes "80 " not a number.
TEST(FeeBaseCheck, BlankThenNumbersThenTheDivorceRangeFirst)
{
    const struct {
        const char* divorce;
        const char* personality;
        FeeBaseVerdict verdict;
    } cases[] = {
        { "50", "100", FeeBaseVerdict::Accepted },
        { "300", "500", FeeBaseVerdict::Accepted },
        { " 80", "$C8", FeeBaseVerdict::Accepted },
        { "  ", "100", FeeBaseVerdict::Blank },
        { "50", "", FeeBaseVerdict::Blank },
        { "80 ", "200", FeeBaseVerdict::NotANumber },
        { "a", "600", FeeBaseVerdict::NotANumber },
        { "49", "100", FeeBaseVerdict::DivorceOutOfRange },
        { "301", "100", FeeBaseVerdict::DivorceOutOfRange },
        { "40", "600", FeeBaseVerdict::DivorceOutOfRange },
        { "50", "99", FeeBaseVerdict::PersonalityOutOfRange },
        { "50", "501", FeeBaseVerdict::PersonalityOutOfRange },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.divorce) + " / " + c.personality);
        EXPECT_EQ(CheckFeeBases(c.divorce, c.personality).verdict, c.verdict);
    }
    // An accepted check also carries the bases as numbers, with the leading blank dropped.
    const FeeBaseCheck accepted = CheckFeeBases(" 80", "200");
    EXPECT_EQ(accepted.divorce, 80);
    EXPECT_EQ(accepted.personality, 200);
    EXPECT_EQ(FeeBaseMessage(FeeBaseVerdict::DivorceOutOfRange),
        "离婚案件收费基数设定高于或低于法定数，操作被退回。");
    // An accepted verdict maps to an empty message.
    EXPECT_TRUE(FeeBaseMessage(FeeBaseVerdict::Accepted).empty());
}

} // namespace
} // namespace quilvar
