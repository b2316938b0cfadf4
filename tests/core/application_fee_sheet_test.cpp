// SPDX-License-Identifier: Apache-2.0
// The sheet of the "申请费" tab on the tab's worked examples, and its working.
#include "core/sheets/application_fee_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// Worked examples of execution, preservation and payment-order fees. For 12345.67 the payment
// order is the property fee 108.64 × 1/3 = 36.213, shown as 36.21.
TEST(ApplicationFeeSheet, TheTabsWorkedExamples)
{
    const struct {
        const char* name;
        const char* amount;
        DisplayMode mode;
        Texts results;
        // Execution is checked by its band fees, preservation and payment order by their notes.
        Texts executionFees, preservationNotes, paymentOrderNotes;
    } cases[] = {
        { "12345.67", "12345.67", DisplayMode::Digits, { "85.19", "143.46", "36.21" }, { "50.00", "35.19" },
            { "合计：30.00 + 113.46 = 143.46" },
            { "合计：50.00 + 58.64 = 108.64", "支付令：108.64 × 1/3 = 36.21" } },
        { "12345.67 in capitals", "12345.67", DisplayMode::Capital,
            { "八十五元一角九分", "一百四十三元四角六分", "三十六元二角一分" }, { "50.00", "35.19" },
            { "合计：30.00 + 113.46 = 143.46" },
            { "合计：50.00 + 58.64 = 108.64", "支付令：108.64 × 1/3 = 36.21" } },
        { "1000000: the preservation ceiling", "1000000", DisplayMode::Digits,
            { "12400.00", "5000.00", "4600.00" }, { "50.00", "7350.00", "5000.00" },
            { "合计：30.00 + 990.00 + 4500.00 = 5520.00",
                "5520.00超过5000元，按最多不超过5000元的规定，交纳5000.00。" },
            { "合计：50.00 + 2250.00 + 2000.00 + 4500.00 + 5000.00 = 13800.00",
                "支付令：13800.00 × 1/3 = 4600.00" } },
        { "896000: the ceiling reached exactly", "896000", DisplayMode::Digits,
            { "11360.00", "5000.00", "4253.33" }, { "50.00", "7350.00", "3960.00" },
            { "合计：30.00 + 990.00 + 3980.00 = 5000.00" },
            { "合计：50.00 + 2250.00 + 2000.00 + 4500.00 + 3960.00 = 12760.00",
                "支付令：12760.00 × 1/3 = 4253.33" } },
    };
    // Each case is also checked against a fresh ComputeApplicationFees through FormatResult, as
    // well as against the literal slot texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationSheet sheet = SheetOf(ApplicationFeeSheet(c.amount, c.mode, kMadeOn));
        EXPECT_EQ(sheet.title, "申请费计算书");
        EXPECT_EQ(Field(Section(sheet, "基本情况"), "标的金额（元）"), c.amount);
        const SheetSection& result = Section(sheet, "计算结果");
        const ApplicationFees tab = ComputeApplicationFees(ParseDecimal(c.amount));
        EXPECT_EQ(Field(result, "执行案件"), FormatResult(tab.execution, c.mode));
        EXPECT_EQ(Field(result, "财产保全"), FormatResult(tab.preservation, c.mode));
        EXPECT_EQ(Field(result, "支付令"), FormatResult(tab.paymentOrder, c.mode));
        EXPECT_EQ((Texts { Field(result, "执行案件"), Field(result, "财产保全"), Field(result, "支付令") }),
            c.results);
        EXPECT_EQ(Column(Section(sheet, "执行案件申请费的计算"), 3), c.executionFees);
        EXPECT_EQ(Section(sheet, "财产保全申请费的计算").notes, c.preservationNotes);
        EXPECT_EQ(Section(sheet, "支付令申请费的计算").notes, c.paymentOrderNotes);
    }
}

TEST(ApplicationFeeSheet, BandFeesAddUpToTheSlotForEveryAmount)
{
    for (const std::string& amountText : SweepAmountTexts()) {
        SCOPED_TRACE(amountText);
        const CalculationSheet sheet = SheetOf(ApplicationFeeSheet(amountText, DisplayMode::Digits, kMadeOn));
        const ApplicationFees tab = ComputeApplicationFees(ParseDecimal(amountText));
        EXPECT_EQ(
            FenSum(Column(Section(sheet, "执行案件申请费的计算"), 3)), Fen(FormatFixed2(tab.execution)));
        // The preservation bands are listed uncapped: 1000000 lists 5520.00 and a note caps it.
        // Capping the band sum at 500000 fen (5000 yuan) must give the slot. At 896000 the sum
        // hits 5000 exactly and no cap note appears.
        const long long preservation = FenSum(Column(Section(sheet, "财产保全申请费的计算"), 3));
        EXPECT_EQ(std::min(preservation, 500000LL), Fen(FormatFixed2(tab.preservation)));
        const SheetSection& paymentOrder = Section(sheet, "支付令申请费的计算");
        // The payment-order working lists the property fee's bands, so they sum to
        // ComputePropertyFee. The third is taken only in the last note.
        EXPECT_EQ(
            FenSum(Column(paymentOrder, 3)), Fen(FormatFixed2(ComputePropertyFee(ParseDecimal(amountText)))));
        EXPECT_TRUE(paymentOrder.notes.back().ends_with(" = " + FormatFixed2(tab.paymentOrder)))
            << paymentOrder.notes.back();
    }
}

} // namespace
} // namespace quilvar
