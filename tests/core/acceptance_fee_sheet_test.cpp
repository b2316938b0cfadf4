// SPDX-License-Identifier: Apache-2.0
// The sheet of the "受理费" tab on the tab's worked examples: the three fees as the slots
// show them, and the working band by band that adds up to each, for every amount.
#include "core/sheets/acceptance_fee_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// Each case pins the three slot texts, the amount in capitals and the property fee's band working.
// For 250000: 50 flat on the first 10000, 90000 × 2.5% = 2250, 100000 × 2% = 2000 and 50000 × 1.5%
// = 750, totalling 5050.
TEST(AcceptanceFeeSheet, TheTabsWorkedExamples)
{
    const struct {
        const char* name;
        AcceptanceFeeSheetInput input;
        const char* capital;
        // In order: property, divorce, personality, the order the three checks below read them.
        Texts results; // the three slots
        // The portion of the amount falling in each band (column 1) and the fee charged on it
        // (column 3), one entry per band the amount reaches.
        Texts propertyParts, propertyFees;
        // Halved cases add a second note after the total. In the 10000.21 case the total shows
        // 50.01, but halving uses the unrounded 50.00525, giving 25.00 rather than 25.01.
        Texts propertyNotes;
    } cases[] = {
        { "250000: the issue's example", { .amountText = "250000" }, "二十五万元",
            { "5050.00", "300.00", "1350.00" }, { "10000.00", "90000.00", "100000.00", "50000.00" },
            { "50.00", "2250.00", "2000.00", "750.00" },
            { "合计：50.00 + 2250.00 + 2000.00 + 750.00 = 5050.00" } },
        { "12345.67: a fraction of a fen in the last band", { .amountText = "12345.67" },
            "一万二千三百四十五元六角七分", { "108.64", "50.00", "100.00" }, { "10000.00", "2345.67" },
            { "50.00", "58.64" }, { "合计：50.00 + 58.64 = 108.64" } },
        { "100000 halved", { .amountText = "100000", .scope = FeeScope::Half }, "一十万元",
            { "1150.00", "25.00", "300.00" }, { "10000.00", "90000.00" }, { "50.00", "2250.00" },
            { "合计：50.00 + 2250.00 = 2300.00", "减半：2300.00 × 50% = 1150.00" } },
        { "100000 halved in capitals",
            { .amountText = "100000", .scope = FeeScope::Half, .mode = DisplayMode::Capital }, "一十万元",
            { "一千一百五十元", "二十五元", "三百元" }, { "10000.00", "90000.00" }, { "50.00", "2250.00" },
            { "合计：50.00 + 2250.00 = 2300.00", "减半：2300.00 × 50% = 1150.00" } },
        { "a fee that halves to a fen below its rounded half",
            { .amountText = "10000.21", .scope = FeeScope::Half }, "一万元二角一分",
            { "25.00", "25.00", "50.00" }, { "10000.00", "0.21" }, { "50.00", "0.01" },
            { "合计：50.00 + 0.01 = 50.01", "减半：50.01 × 50% = 25.00（按未经四舍五入的50.00525计算）" } },
        { "the bases of the settings", { .amountText = "250000", .divorceBase = 80, .personalityBase = 200 },
            "二十五万元", { "5050.00", "330.00", "1450.00" },
            { "10000.00", "90000.00", "100000.00", "50000.00" }, { "50.00", "2250.00", "2000.00", "750.00" },
            { "合计：50.00 + 2250.00 + 2000.00 + 750.00 = 5050.00" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built with the fixed kMadeOn date, so every run gets the same sheet.
        const CalculationSheet sheet = SheetOf(AcceptanceFeeSheet(c.input, kMadeOn));
        const SheetSection& basics = Section(sheet, "基本情况");
        EXPECT_EQ(Field(basics, "标的金额（元）"), c.input.amountText);
        EXPECT_EQ(Field(basics, "金额大写"), c.capital);
        // Compared with FeeBaseCaption's output, so the caption's wording is pinned elsewhere and
        // only its use is checked here.
        EXPECT_EQ(Field(basics, "收费基数"), FeeBaseCaption(c.input.divorceBase, c.input.personalityBase));

        const SheetSection& result = Section(sheet, "计算结果");
        // The slots are checked twice: against a fresh computation through FormatResult, and
        // against the literal texts below. A wrong value that both the sheet and FormatResult
        // agree on still fails the literal check.
        const AcceptanceFees tab = ComputeAcceptanceFees(
            ParseDecimal(c.input.amountText), c.input.divorceBase, c.input.personalityBase, c.input.scope);
        EXPECT_EQ(Field(result, "财产案件"), FormatResult(tab.property, c.input.mode));
        EXPECT_EQ(Field(result, "离婚案件(涉及财产)"), FormatResult(tab.divorce, c.input.mode));
        EXPECT_EQ(Field(result, "人格权侵权损害赔偿"), FormatResult(tab.personality, c.input.mode));
        // With bases 80 and 200 the divorce slot goes 300 → 330 and the personality slot 1350 →
        // 1450, each moving by its base's change over the defaults 50 and 100.
        EXPECT_EQ((Texts { Field(result, "财产案件"), Field(result, "离婚案件(涉及财产)"),
                      Field(result, "人格权侵权损害赔偿") }),
            c.results);

        const SheetSection& property = Section(sheet, "财产案件受理费的计算");
        // Column 0 is the band name and column 2 its standard, both checked in the next test.
        EXPECT_EQ(Column(property, 1), c.propertyParts);
        EXPECT_EQ(Column(property, 3), c.propertyFees);
        EXPECT_EQ(property.notes, c.propertyNotes);
    }
}

TEST(AcceptanceFeeSheet, BandNamesStandardsAndTheDivorceBase)
{
    // 30000000 reaches all ten bands, so every band name and standard appears once.
    const CalculationSheet sheet = SheetOf(AcceptanceFeeSheet({ .amountText = "30000000" }, kMadeOn));
    const SheetSection& property = Section(sheet, "财产案件受理费的计算");
    EXPECT_EQ(Column(property, 0),
        (Texts { "不超过1万元", "超过1万元至10万元的部分", "超过10万元至20万元的部分",
            "超过20万元至50万元的部分", "超过50万元至100万元的部分", "超过100万元至200万元的部分",
            "超过200万元至500万元的部分", "超过500万元至1000万元的部分", "超过1000万元至2000万元的部分",
            "超过2000万元的部分" }));
    EXPECT_EQ(Column(property, 2),
        (Texts { "每件50元", "按2.5%", "按2%", "按1.5%", "按1%", "按0.9%", "按0.8%", "按0.7%", "按0.6%",
            "按0.5%" }));
    EXPECT_EQ(property.notes.back(),
        "合计：50.00 + 2250.00 + 2000.00 + 4500.00 + 5000.00 + 9000.00 + 24000.00 + 35000.00 + 60000.00 + "
        "50000.00 = 191800.00");
    // Divorce charges nothing up to 200000, so 30000000 gives 50 + 29800000 × 0.5% = 149050.
    const SheetSection& divorce = Section(sheet, "离婚案件(涉及财产)受理费的计算");
    EXPECT_EQ(Column(divorce, 2), (Texts { "每件50元", "按0.5%" }));
    EXPECT_EQ(divorce.notes, (Texts { "合计：50.00 + 149000.00 = 149050.00" }));

    const SheetSection& method = Section(sheet, "计算方法");
    // Paragraph 1 of the three is the divorce rule.
    ASSERT_EQ(method.paragraphs.size(), 3u);
    EXPECT_EQ(method.paragraphs[1],
        "离婚案件(涉及财产)：依同条第（二）项第1目，每件交纳50元至300元，本程序设定为50元；涉及财产分割的，"
        "根据财产总额分段累计交纳：不超过20万元的，不另行交纳；超过20万元的部分，按0.5%。");
}

// Sweeps many amounts in both scopes and checks that the working adds up to the slot.
TEST(AcceptanceFeeSheet, BandFeesAddUpToTheSlotForEveryAmount)
{
    for (const std::string& amountText : SweepAmountTexts()) {
        SCOPED_TRACE(amountText);
        for (const FeeScope scope : { FeeScope::Full, FeeScope::Half }) {
            const CalculationSheet sheet
                = SheetOf(AcceptanceFeeSheet({ .amountText = amountText, .scope = scope }, kMadeOn));
            const double amount = ParseDecimal(amountText);
            // Assumes an input that sets only amount and scope carries bases 50 and 100.
            const AcceptanceFees full = ComputeAcceptanceFees(amount, 50, 100, FeeScope::Full);
            const AcceptanceFees shown = ComputeAcceptanceFees(amount, 50, 100, scope);
            const struct {
                const char* section;
                double full, shown;
            } fees[] = {
                { "财产案件受理费的计算", full.property, shown.property },
                { "离婚案件(涉及财产)受理费的计算", full.divorce, shown.divorce },
                { "人格权侵权损害赔偿受理费的计算", full.personality, shown.personality },
            };
            for (const auto& fee : fees) {
                SCOPED_TRACE(fee.section);
                const SheetSection& working = Section(sheet, fee.section);
                // The band fees sum to the full fee even when halved, since halving appears only
                // in a note. Sums are taken in whole fen to avoid binary drift.
                EXPECT_EQ(FenSum(Column(working, 3)), Fen(FormatFixed2(fee.full)));
                // The band portions add back to the typed amount to the fen.
                EXPECT_EQ(FenSum(Column(working, 1)), Fen(amountText));
                const std::string& last = working.notes.back();
                // In halved scope the last note carries " = half" followed, as in the 10000.21
                // case, by a parenthesis, so it is searched rather than matched at the end.
                if (scope == FeeScope::Full)
                    EXPECT_TRUE(last.ends_with(FormatFixed2(fee.full))) << last;
                else
                    EXPECT_NE(last.find(" = " + FormatFixed2(fee.shown)), std::string::npos) << last;
            }
        }
    }
}

} // namespace
} // namespace quilvar
