// SPDX-License-Identifier: Apache-2.0
// The calculation sheets on the tabs' worked examples: the title, the amount and the
// result as the tab shows them, working that adds up to the result, the refusals, and the
// plain text. The tab's own figures come from the tab's own core calls here, so a sheet
// that computes anything its own way shows up as a difference.
#include "core/allocation.h"
#include "core/calculation_sheet.h"
#include "core/holiday_texts.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using Texts = std::vector<std::string>;

// Making date handed to every sheet builder below, so made-on lines and file stems come out fixed;
// the title test expects its stem suffix to read as this date in ISO form.
const Date kMadeOn = MakeDate(2026, 12, 15);

// The section whose heading ends with the name, after its number.
const SheetSection& Section(const CalculationSheet& sheet, std::string_view name)
{
    // The match needs the ideographic comma plus the name, not the bare name, so a short name
    // cannot hit the tail of a longer heading: 计算 alone would need "、计算" and so matches none of
    // the 受理费的计算 headings. The first matching section wins.
    const auto found = std::ranges::find_if(sheet.sections,
        [&](const SheetSection& section) { return section.heading.ends_with("、" + std::string(name)); });
    // A missing section throws instead of handing back end(), so the test fails naming the section
    // rather than dereferencing past the vector.
    if (found == sheet.sections.end())
        throw std::logic_error("no section " + std::string(name));
    return *found;
}

// Looks a field up by its exact label; a missing label yields the text (none), which the
// allocation test relies on to show that an empty case name leaves the field out.
std::string Field(const SheetSection& section, std::string_view label)
{
    const auto found
        = std::ranges::find_if(section.fields, [&](const SheetField& field) { return field.label == label; });
    return found == section.fields.end() ? "(none)" : found->value;
}

// Gathers one cell per table row; a section without a table gives an empty list, and row.at throws
// if a row is shorter than the column asked for.
Texts Column(const SheetSection& section, std::size_t column)
{
    Texts cells;
    if (section.table) {
        for (const auto& row : section.table->rows)
            cells.push_back(row.at(column));
    }
    return cells;
}

// Turns a decimal text into whole fen so comparisons are exact: 2250.00 gives 225000, and llround
// absorbs the binary error left by ParseDecimal times 100.
long long Fen(const std::string& text)
{
    return std::llround(ParseDecimal(text) * 100);
}

// Adds in integer fen, so ten band fees or dozens of LPR rows sum without floating drift.
long long FenSum(const Texts& texts)
{
    long long sum = 0;
    for (const std::string& text : texts)
        sum += Fen(text);
    return sum;
}

// Unwraps a built sheet; a refusal throws with the builder's own message, so a failing case says
// why no sheet came back.
CalculationSheet SheetOf(SheetOutcome outcome)
{
    if (!outcome.sheet)
        throw std::logic_error("no sheet: " + outcome.message);
    return std::move(*outcome.sheet);
}

// Each kind has a fixed title, and its file stem is that title joined by a dash to the making
// date.
TEST(CalculationSheet, TitleDateFileStemAndDisclaimer)
{
    const struct {
        SheetKind kind;
        const char* title;
    } cases[] = {
        { SheetKind::AcceptanceFee, "诉讼费用计算书" },
        { SheetKind::ApplicationFee, "申请费计算书" },
        { SheetKind::DelayedInterest, "迟延履行期间债务利息计算书" },
        { SheetKind::AgreedRateDamages, "违约金计算书" },
        { SheetKind::BenchmarkInterest, "逾期利息计算书" },
        { SheetKind::LprInterest, "LPR利息计算书" },
        { SheetKind::Deadline, "期限计算书" },
        { SheetKind::FeeAllocation, "诉讼费用负担计算书" },
    };
    // SCOPED_TRACE tags any failure with the title of the kind being checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(SheetTitle(c.kind), c.title);
        EXPECT_EQ(SheetFileStem(c.kind, kMadeOn), std::string(c.title) + "-2026-12-15");
    }
    // A second date with a single-digit month and day shows the two date forms differ: the made-on
    // line drops leading zeros while the stem pads them to two digits.
    const CalculationSheet sheet
        = SheetOf(AcceptanceFeeSheet({ .amountText = "250000" }, MakeDate(2027, 1, 5)));
    EXPECT_EQ(sheet.title, "诉讼费用计算书");
    EXPECT_EQ(sheet.madeOnText, "制作日期：2027年1月5日");
    EXPECT_EQ(sheet.fileStem, "诉讼费用计算书-2027-01-05");
    EXPECT_EQ(sheet.disclaimer, "本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。");
    std::vector<std::string> headings;
    for (const SheetSection& section : sheet.sections)
        headings.push_back(section.heading);
    // An acceptance-fee sheet has six sections in this order: three summary sections, then one
    // working section per fee slot.
    EXPECT_EQ(headings,
        (Texts { "一、基本情况", "二、计算方法", "三、计算结果", "四、财产案件受理费的计算",
            "五、离婚案件(涉及财产)受理费的计算", "六、人格权侵权损害赔偿受理费的计算" }));
}

// Worked: 12345.67 splits into 10000.00 at a flat 50 and 2345.67 × 2.5% = 58.64175, shown 58.64,
// total 108.64. For 10000.21 halved, the second band is 0.00525, shown 0.01; the rounded total
// 50.01 would halve to 25.005, but the sheet halves the unrounded 50.00525 to 25.00 and says so in
// its note.
TEST(AcceptanceFeeSheet, TheTabsWorkedExamples)
{
    const struct {
        const char* name;
        AcceptanceFeeSheetInput input;
        const char* capital;
        Texts results; // the three slots
        Texts propertyParts, propertyFees;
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
        // The slot fields are checked twice, against ComputeAcceptanceFees through FormatResult,
        // the tab's own path, and against literal figures, so both a sheet that recomputes and a
        // core that drifts fail.
        const CalculationSheet sheet = SheetOf(AcceptanceFeeSheet(c.input, kMadeOn));
        const SheetSection& basics = Section(sheet, "基本情况");
        // The amount field echoes the typed text unchanged, not a reformatted number.
        EXPECT_EQ(Field(basics, "标的金额（元）"), c.input.amountText);
        EXPECT_EQ(Field(basics, "金额大写"), c.capital);
        // With bases 80 and 200 the divorce slot moves from 300.00 to 330.00 and the personality
        // slot from 1350.00 to 1450.00, exactly the differences from the bases 50 and 100 the
        // sweep passes, while the property slot stays 5050.00.
        EXPECT_EQ(Field(basics, "收费基数"), FeeBaseCaption(c.input.divorceBase, c.input.personalityBase));

        const SheetSection& result = Section(sheet, "计算结果");
        const AcceptanceFees tab = ComputeAcceptanceFees(
            ParseDecimal(c.input.amountText), c.input.divorceBase, c.input.personalityBase, c.input.scope);
        EXPECT_EQ(Field(result, "财产案件"), FormatResult(tab.property, c.input.mode));
        EXPECT_EQ(Field(result, "离婚案件(涉及财产)"), FormatResult(tab.divorce, c.input.mode));
        EXPECT_EQ(Field(result, "人格权侵权损害赔偿"), FormatResult(tab.personality, c.input.mode));
        EXPECT_EQ((Texts { Field(result, "财产案件"), Field(result, "离婚案件(涉及财产)"),
                      Field(result, "人格权侵权损害赔偿") }),
            c.results);

        const SheetSection& property = Section(sheet, "财产案件受理费的计算");
        // Working columns are band name, portion of the amount, standard and fee; the portions are
        // the amount cut at the band edges, so the last one can carry fen.
        EXPECT_EQ(Column(property, 1), c.propertyParts);
        EXPECT_EQ(Column(property, 3), c.propertyFees);
        // Notes hold the sum equation and, for a halved scope, a second line with the halving.
        EXPECT_EQ(property.notes, c.propertyNotes);
    }
}

TEST(AcceptanceFeeSheet, BandNamesStandardsAndTheDivorceBase)
{
    // 30000000 reaches every one of the ten property bands, so the band names and standards are
    // listed in full.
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
    // Worked: the tenth band is 30000000 − 20000000 = 10000000 at 0.5%, 50000.00, and the ten band
    // fees add up to 191800.00.
    EXPECT_EQ(property.notes.back(),
        "合计：50.00 + 2250.00 + 2000.00 + 4500.00 + 5000.00 + 9000.00 + 24000.00 + 35000.00 + 60000.00 + "
        "50000.00 = 191800.00");
    const SheetSection& divorce = Section(sheet, "离婚案件(涉及财产)受理费的计算");
    EXPECT_EQ(Column(divorce, 2), (Texts { "每件50元", "按0.5%" }));
    // The divorce working has only two rows, the flat 50 and the part over 200000: (30000000 −
    // 200000) × 0.5% = 149000.00.
    EXPECT_EQ(divorce.notes, (Texts { "合计：50.00 + 149000.00 = 149050.00" }));

    const SheetSection& method = Section(sheet, "计算方法");
    // One method paragraph per slot; index 1 is the divorce paragraph, which states the set base
    // of 50.
    ASSERT_EQ(method.paragraphs.size(), 3u);
    EXPECT_EQ(method.paragraphs[1],
        "离婚案件(涉及财产)：依同条第（二）项第1目，每件交纳50元至300元，本程序设定为50元；涉及财产分割的，"
        "根据财产总额分段累计交纳：不超过20万元的，不另行交纳；超过20万元的部分，按0.5%。");
}

// Every amount of a sweep over the band edges: the fees of the working add up to the fee
// the tab shows, to the fen, however the one-step formula rounded.
std::vector<std::string> SweepAmountTexts()
{
    // Collects 12 × 5 edge amounts and 601 log-spaced ones, 661 texts in all, each formatted to
    // two decimals as a user might type it.
    std::vector<std::string> texts;
    // Band edges of the fee tables plus a few others; 896000 is where the preservation bands reach
    // the 5000 ceiling exactly in the application example below.
    for (const double bound : { 1000.0, 10000.0, 50000.0, 100000.0, 200000.0, 500000.0, 896000.0, 1000000.0,
             2000000.0, 5000000.0, 10000000.0, 20000000.0 }) {
        // One fen below, at and one fen above each edge, plus two fractions that leave sub-fen
        // remainders in the last band.
        for (const double offset : { -0.01, 0.0, 0.01, 0.21, 0.33 })
            texts.push_back(FormatFixed2(bound + offset));
    }
    // Sixty steps per decade, from 0.01 at i = 0 to 0.01 × 10^10 = 100000000 at i = 600.
    for (int i = 0; i <= 600; ++i)
        texts.push_back(FormatFixed2(0.01 * std::pow(10.0, 10.0 * i / 600)));
    return texts;
}

TEST(AcceptanceFeeSheet, BandFeesAddUpToTheSlotForEveryAmount)
{
    for (const std::string& amountText : SweepAmountTexts()) {
        SCOPED_TRACE(amountText);
        // Both scopes are swept; the test expects the band rows to list full-scope fees either
        // way, so a halved figure can only be found in the last note.
        for (const FeeScope scope : { FeeScope::Full, FeeScope::Half }) {
            const CalculationSheet sheet
                = SheetOf(AcceptanceFeeSheet({ .amountText = amountText, .scope = scope }, kMadeOn));
            const double amount = ParseDecimal(amountText);
            // full feeds the band working and shown is the slot the tab displays; under
            // FeeScope::Full the two are equal.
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
                // The slot is formatted to two decimals before converting, so the per-band rounded
                // fees must add to the one-step total to the fen, as 50.00 + 58.64 = 108.64 does
                // for 12345.67.
                EXPECT_EQ(FenSum(Column(working, 3)), Fen(FormatFixed2(fee.full)));
                // The band portions together must give back the typed amount.
                EXPECT_EQ(FenSum(Column(working, 1)), Fen(amountText));
                const std::string& last = working.notes.back();
                // A full-scope sum line ends with the fee; the halving line is searched for " = "
                // and its result rather than matched at the end, because it may close with a
                // parenthesised unrounded figure, as 10000.21 does.
                if (scope == FeeScope::Full)
                    EXPECT_TRUE(last.ends_with(FormatFixed2(fee.full))) << last;
                else
                    EXPECT_NE(last.find(" = " + FormatFixed2(fee.shown)), std::string::npos) << last;
            }
        }
    }
}

// Worked: for 1000000 the preservation bands give 30.00 + 990.00 + 4500.00 = 5520.00, above 5000,
// so a second note caps it; at 896000 they land on 5000.00 and no cap note follows. The
// payment-order slot is a third of the property fee: 13800.00 ÷ 3 = 4600.00, 12760.00 ÷ 3 =
// 4253.33.
TEST(ApplicationFeeSheet, TheTabsWorkedExamples)
{
    const struct {
        const char* name;
        const char* amount;
        DisplayMode mode;
        Texts results;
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationSheet sheet = SheetOf(ApplicationFeeSheet(c.amount, c.mode, kMadeOn));
        EXPECT_EQ(sheet.title, "申请费计算书");
        EXPECT_EQ(Field(Section(sheet, "基本情况"), "标的金额（元）"), c.amount);
        const SheetSection& result = Section(sheet, "计算结果");
        // The tab's own ComputeApplicationFees supplies the expected slots, so any arithmetic the
        // sheet does its own way shows as a mismatch.
        const ApplicationFees tab = ComputeApplicationFees(ParseDecimal(c.amount));
        EXPECT_EQ(Field(result, "执行案件"), FormatResult(tab.execution, c.mode));
        EXPECT_EQ(Field(result, "财产保全"), FormatResult(tab.preservation, c.mode));
        EXPECT_EQ(Field(result, "支付令"), FormatResult(tab.paymentOrder, c.mode));
        EXPECT_EQ((Texts { Field(result, "执行案件"), Field(result, "财产保全"), Field(result, "支付令") }),
            c.results);
        // Column 3 of the execution working holds the band fees; for 12345.67, 50.00 + 35.19 =
        // 85.19.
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
        // Preservation band fees are summed uncapped; the 5000-yuan ceiling, 500000 fen, is
        // applied here before comparing with the slot.
        const long long preservation = FenSum(Column(Section(sheet, "财产保全申请费的计算"), 3));
        EXPECT_EQ(std::min(preservation, 500000LL), Fen(FormatFixed2(tab.preservation)));
        const SheetSection& paymentOrder = Section(sheet, "支付令申请费的计算");
        // The payment-order working lists the property-fee bands, so its fees add up to
        // ComputePropertyFee, and only its last note carries the one-third result.
        EXPECT_EQ(
            FenSum(Column(paymentOrder, 3)), Fen(FormatFixed2(ComputePropertyFee(ParseDecimal(amountText)))));
        EXPECT_TRUE(paymentOrder.notes.back().ends_with(" = " + FormatFixed2(tab.paymentOrder)))
            << paymentOrder.notes.back();
    }
}

TEST(DelayedInterestSheet, TheMemosFigures)
{
    const Date start = MakeDate(2014, 8, 1);
    const Date end = MakeDate(2015, 7, 1);
    // Worked: 334 days at 0.000175 a day on 100000 gives 5845, stated as a single working line.
    const CalculationSheet sheet = SheetOf(DelayedInterestSheet("100000", start, end, kMadeOn));
    EXPECT_EQ(sheet.title, "迟延履行期间债务利息计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "债务金额（元）"), "100000");
    EXPECT_EQ(Field(basics, "金额大写"), "一十万元");
    EXPECT_EQ(Field(basics, "迟延履行期间"), "2014年8月1日至2015年7月1日");
    EXPECT_EQ(Field(basics, "间隔"), "0年11个月0天");
    // The day count comes from subtracting the dates, while the interval field reads the same
    // stretch as years, months and days.
    EXPECT_EQ(Field(basics, "实际天数"), "334天");
    EXPECT_EQ(Field(basics, "利率"), "日万分之一点七五");
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "加倍部分债务利息（元）"), "5845");
    EXPECT_EQ(Section(sheet, "计算过程").paragraphs, (Texts { "100000 × 0.000175 × 334 = 5845" }));

    // A debt of ten million and more: the memo's extended reading of the amount decides the
    // fifteenth digit, and the sheet follows the memo.
    const std::string large = "12345678.91";
    const std::vector<std::string> memo = DelayedInterestMemoLines(large, start, end);
    const CalculationSheet largeSheet = SheetOf(DelayedInterestSheet(large, start, end, kMadeOn));
    // The memo's last line carries two leading spaces, added here so the sheet's figure and the
    // memo's compare whole.
    EXPECT_EQ("  " + Field(Section(largeSheet, "计算结果"), "加倍部分债务利息（元）"), memo.back());
}

// Worked: per month, 11 × 1500 = 16500 plus 1500 ÷ 30 × 15 = 750 gives 17250.00; per year, 36000 +
// 18000 ÷ 12 + 18000 ÷ 360 × 10 = 36000 + 1500 + 500 = 38000.00. Only the 2% daily case carries
// the high-rate note.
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
        const std::vector<std::string> memo = AgreedRateMemoLines("100000", c.rate, c.option, start, c.end);
        // The memo's final line must carry the same figure as the sheet's result field.
        EXPECT_EQ(memo.back(), " 【计算结果】逾期违约金(元)：" + std::string(c.damages));
        EXPECT_EQ(result.notes, c.warning ? Texts { "利率过高，填写可能有误" } : Texts {});
        // The working is one paragraph splitting the term by unit, as the memo does.
        EXPECT_EQ(Section(sheet, "计算过程").paragraphs, Texts { c.working });
    }
}

TEST(DamagesSheet, BenchmarkSegmentsAsTheMemoShowsThemAndTheirSum)
{
    const Date start = MakeDate(2014, 1, 1);
    const Date end = MakeDate(2015, 12, 31);
    // A nullopt rate option selects the benchmark-rate path, which changes the title and puts a
    // segment table in the working.
    const CalculationSheet sheet = SheetOf(DamagesSheet("100000", "", std::nullopt, start, end, kMadeOn));
    EXPECT_EQ(sheet.title, "逾期利息计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "期间"), "1年11个月30天");
    EXPECT_EQ(Field(basics, "所属利率档"), "一至三年（含三年）");
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "计算结果（元）"), "11638.61");

    const SheetSection& working = Section(sheet, "分段明细");
    ASSERT_TRUE(working.table.has_value());
    const std::vector<std::string> segments = BenchmarkSegmentTexts(BenchmarkInterest(100000, start, end));
    ASSERT_EQ(working.table->rows.size(), segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(segments[i]);
        const auto& row = working.table->rows[i];
        EXPECT_EQ(row[0], std::to_string(i + 1));
        // Each row's cells, joined with the memo's fixed words, must occur inside that segment's
        // memo text, so the table is the memo split into columns rather than a separate
        // calculation.
        EXPECT_NE(segments[i].find(
                      "基准利率" + row[1] + "计算期间" + row[2] + "共" + row[3] + " 金额" + row[4] + "\n"),
            std::string::npos);
    }
    // Five segments whose rounded amounts add to 11638.62, a fen above the 11638.61 total.
    EXPECT_EQ(Column(working, 4), (Texts { "5483.75", "1650.00", "1118.06", "718.06", "2668.75" }));

    // The unrounded segments make the total; the rounded ones, as listed, a fen more.
    const BenchmarkResult result = BenchmarkInterest(100000, start, end);
    long double sum = 0;
    for (const BenchmarkSegment& segment : result.segments)
        sum += segment.amount;
    // The total is the unrounded segment amounts added, to within 1e-9.
    EXPECT_NEAR(static_cast<double>(sum), result.total, 1e-9);
    // Because the listed figures differ from the total, the notes add a line naming the 0.01 gap,
    // then a line on how adjacent segments join.
    EXPECT_EQ(working.notes,
        (Texts { "合计：11638.61",
            "说明：上列各项均已四舍五入至分，合计由各项未经四舍五入的数额相加得出，与上列各项之和11638."
            "62相差0.01元"
            "。",
            "相邻两段以基准利率调整日相衔接，各段期间按起止日期相减计算，每日只计一次。" }));

    // A period inside one rate segment gives one row, and the notes hold only the total with no
    // rounding explanation.
    const CalculationSheet single = SheetOf(
        DamagesSheet("100000", "", std::nullopt, MakeDate(2015, 7, 1), MakeDate(2015, 12, 31), kMadeOn));
    const SheetSection& only = Section(single, "分段明细");
    EXPECT_EQ(Column(only, 2), Texts { "20150701至20151231" });
    EXPECT_EQ(only.notes, Texts { "合计：" + Field(Section(single, "计算结果"), "计算结果（元）") });
}

TEST(LprInterestSheet, EveryPeriodAsTheMemoShowsIt)
{
    // The leading blank in the amount is trimmed before it is echoed as the principal field.
    const LprTabInput input { .amountText = " 100000",
        .multiplierText = "1",
        .start = MakeDate(2019, 1, 1),
        .end = MakeDate(2020, 1, 1),
        .filePath = "/home/judge/.config/quilvar/lpr" };
    // The tab's own view of the same input supplies the capital echo and the memo lines the sheet
    // must repeat.
    const LprTabView view = LprInterestTabView(input);
    const CalculationSheet sheet = SheetOf(LprInterestSheet(input, kMadeOn));
    EXPECT_EQ(sheet.title, "LPR利息计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "本金（元）"), "100000");
    EXPECT_EQ(Field(basics, "大写"), view.amountEcho);
    // Counting the first day but not the last, the year from start to end is 365 days.
    EXPECT_EQ(Field(basics, "计息天数"), "算头不算尾，共365天");
    EXPECT_EQ("计算方法：" + Section(sheet, "计算方法").paragraphs.at(0), view.memoLines.at(8));
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "计算结果（元）"), "4293.42");

    const SheetSection& working = Section(sheet, "分段明细");
    ASSERT_TRUE(working.table.has_value());
    ASSERT_EQ(working.table->rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& row = working.table->rows[i];
        EXPECT_EQ(
            row[0] + "，" + row[1] + "天，" + row[2] + "，利息" + row[3] + "元", view.memoLines.at(10 + i));
    }
    // With four periods the total is written as an equation, 2753.01 + 360.96 + 701.92 + 477.53 =
    // 4293.42, which adds up exactly, so no rounding note precedes the data note.
    EXPECT_EQ(working.notes,
        (Texts { "合计：2753.01 + 360.96 + 701.92 + 477.53 = 4293.42",
            "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。" }));
}

TEST(LprInterestSheet, ManyPeriodsAddUpWithoutAnEquation)
{
    // Thirty years at 1.5 times the rate span more than 12 periods, where the sum is written as a
    // bare total.
    const LprTabInput input { .amountText = "1000000",
        .multiplierText = "1.5",
        .start = MakeDate(1995, 3, 1),
        .end = MakeDate(2025, 3, 1),
        .filePath = "lpr" };
    const CalculationSheet sheet = SheetOf(LprInterestSheet(input, kMadeOn));
    const SheetSection& working = Section(sheet, "分段明细");
    const Texts interests = Column(working, 3);
    ASSERT_GT(interests.size(), 12u);
    const std::string total = LprInterestTabView(input).totalText;
    EXPECT_EQ(working.notes.at(0), "合计：" + total);
    const long long gap = Fen(total) - FenSum(interests);
    // The explanation line appears exactly when the rows' fen sum differs from the total.
    EXPECT_EQ(working.notes.at(1).starts_with("说明："), gap != 0);
}

TEST(DeadlineSheet, TheDeadlineItsNoteAndItsRollOver)
{
    // The plan built from empty inputs supplies the day-off and working-day lists for the first
    // sheet; the later sheets pass empty lists.
    const HolidayImportPlan official = PlanHolidayImport({}, {});
    const CalculationSheet sheet = SheetOf(
        DeadlineSheet(MakeDate(2015, 7, 1), "93", official.daysOffToAdd, official.workingDaysToAdd, kMadeOn));
    EXPECT_EQ(sheet.title, "期限计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "起始日"), "2015年7月1日 星期三");
    EXPECT_EQ(Field(basics, "间隔总天数"), "93天");
    const SheetSection& result = Section(sheet, "计算结果");
    // With those lists the deadline 93 days on falls on a day marked off, so the result gains a
    // remark and a roll-over to the next working day.
    EXPECT_EQ(result.fields,
        (std::vector<SheetField> { { "截止日", "2015年10月2日" }, { "星期", "星期五" },
            { "备注", "放假公休调休" }, { "期间", "0年3个月1天" },
            { "顺延", "依法顺延至2015年10月8日星期四" } }));
    EXPECT_EQ(Section(sheet, "计算过程").paragraphs, Texts { "2015年7月1日 + 93天 = 2015年10月2日" });

    // Without holiday lists, a deadline nine days on falls on a weekend and gets only the plain
    // remark.
    const CalculationSheet weekend = SheetOf(DeadlineSheet(MakeDate(2015, 10, 1), "9", {}, {}, kMadeOn));
    EXPECT_EQ(Field(Section(weekend, "计算结果"), "备注"), "假日");
    // A negative count steps back, and the span reads as −1 years plus 11 months 29 days, as
    // DateDiffYmd gives for one day backward.
    const CalculationSheet back = SheetOf(DeadlineSheet(MakeDate(2015, 7, 1), "-1", {}, {}, kMadeOn));
    EXPECT_EQ(Field(Section(back, "计算结果"), "期间"), "-1年11个月29天");
    EXPECT_EQ(Section(back, "计算过程").paragraphs, Texts { "2015年7月1日 - 1天 = 2015年6月30日" });
    // A weekday deadline with no lists gets neither remark nor roll-over, only three fields.
    const CalculationSheet plain = SheetOf(DeadlineSheet(MakeDate(2015, 7, 1), "15", {}, {}, kMadeOn));
    EXPECT_EQ(Section(plain, "计算结果").fields,
        (std::vector<SheetField> {
            { "截止日", "2015年7月16日" }, { "星期", "星期四" }, { "期间", "0年0个月15天" } }));
}

// Worked: 3333 of 10000 is 33.33% of 50.00, 16.665, shown 16.67; 6667.00 gives 33.335, shown
// 33.34; they add to 50.01, so the total row shows 50.01 and the note gives 50.00 − 50.01 = −0.01.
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
            { { "第1项", "3333", "33.33%", "16.67" }, { "第2项", "6667.00", "66.67%", "33.34" },
                { "合计", "10000", "", "50.01" } },
            "因四舍五入，总诉讼费与分项诉讼费之和相差-0.01" },
        { "four rows of 100000",
            { "", "100000", "2300.00", { "40000", "30000", "20000", "10000.00" },
                { "920.00", "690.00", "460.00", "230.00" } },
            { { "第1项", "40000", "40.00%", "920.00" }, { "第2项", "30000", "30.00%", "690.00" },
                { "第3项", "20000", "20.00%", "460.00" }, { "第4项", "10000.00", "10.00%", "230.00" },
                { "合计", "100000", "", "2300.00" } },
            "分项诉讼费与总诉讼费 相符！" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationSheet sheet = SheetOf(FeeAllocationSheet(c.input, kMadeOn));
        EXPECT_EQ(sheet.title, "诉讼费用负担计算书");
        const SheetSection& basics = Section(sheet, "基本情况");
        // An empty case name leaves the field out, so Field reports (none).
        EXPECT_EQ(
            Field(basics, "案件类型"), c.input.caseName.empty() ? "(none)" : std::string(c.input.caseName));
        EXPECT_EQ(Field(basics, "标的金额（元）"), c.input.amountText);
        EXPECT_EQ(Field(basics, "诉讼费（元）"), c.input.feeText);
        const SheetSection& shares = Section(sheet, "负担明细");
        ASSERT_TRUE(shares.table.has_value());
        // Zero rows are left out: four inputs yield two item rows plus the total row, whose amount
        // is the typed total and whose percentage cell is blank.
        EXPECT_EQ(shares.table->rows, c.rows);
        EXPECT_EQ(shares.notes, Texts { c.summary });
        // The dialog's own summary, from the same shares, without its outer blanks.
        const std::vector<std::string> shown(c.input.shareTexts.begin(), c.input.shareTexts.end());
        std::string summary = AllocationSummaryText(ShareDifference(ParseDecimal(c.input.feeText), shown));
        summary.erase(0, summary.find_first_not_of(' '));
        summary.erase(summary.find_last_not_of(' ') + 1);
        EXPECT_EQ(shares.notes.front(), summary);
    }
}

// Each refused input gives no sheet and the tab's own message; on the fee tabs zero and
// non-numeric text count as no amount, while the interest tab names the bad text.
TEST(CalculationSheet, NoSheetWhereTheTabShowsNoResult)
{
    const Date d1 = MakeDate(2015, 1, 1);
    const Date d2 = MakeDate(2015, 6, 1);
    const struct {
        const char* name;
        SheetOutcome outcome;
        const char* message;
    } cases[] = {
        { "fee tab, no amount", AcceptanceFeeSheet({ .amountText = "" }, kMadeOn), "请先输入标的金额。" },
        { "fee tab, zero", ApplicationFeeSheet("0", DisplayMode::Digits, kMadeOn), "请先输入标的金额。" },
        { "fee tab, not a number", AcceptanceFeeSheet({ .amountText = "12a" }, kMadeOn),
            "请先输入标的金额。" },
        { "dates out of order", DelayedInterestSheet("100", d2, d1, kMadeOn),
            "日期选择有误：起算日不能晚于截止日。" },
        { "interest, no amount", DelayedInterestSheet("", d1, d2, kMadeOn), "请先输入标的金额。" },
        { "interest, not a number", DelayedInterestSheet("1,000", d1, d2, kMadeOn),
            "标的金额“1,000”不是有效的数字。" },
        { "agreed rate, none", DamagesSheet("100", "", DamagesRateOption::PerDay, d1, d2, kMadeOn),
            "请先输入约定利率。" },
        { "agreed rate, not a number", DamagesSheet("100", "5%", DamagesRateOption::PerDay, d1, d2, kMadeOn),
            "约定利率“5%”不是有效的数字。" },
        { "benchmark before 1991-04-21",
            DamagesSheet("100", "", std::nullopt, MakeDate(1991, 4, 20), d2, kMadeOn),
            "起始日期不能早于1991年4月21日" },
        { "LPR, bad multiplier",
            LprInterestSheet({ .amountText = "100", .multiplierText = "0", .start = d1, .end = d2 }, kMadeOn),
            "倍数应为大于0的数" },
        { "LPR, no amount", LprInterestSheet({ .amountText = " ", .start = d1, .end = d2 }, kMadeOn),
            "请先输入标的金额。" },
        { "deadline, no day count", DeadlineSheet(d1, "", {}, {}, kMadeOn), "请先输入间隔总天数。" },
        { "deadline, not whole", DeadlineSheet(d1, "1.5", {}, {}, kMadeOn), "间隔总天数“1.5”不是整数。" },
        { "deadline, beyond the calendar", DeadlineSheet(d1, "2147483647", {}, {}, kMadeOn),
            "截止日超出了可以计算的日期范围。" },
        { "allocation after a reset",
            FeeAllocationSheet({ "", "10000", "50.00", { "0", "0", "0", "0" }, {} }, kMadeOn),
            "请先输入分项金额。" },
    };
    // 2147483647 days, the largest int, puts the deadline past the calendar's range; four zero
    // shares, as after a reset, are refused as no shares entered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.outcome.sheet.has_value());
        EXPECT_EQ(c.outcome.message, c.message);
    }
}

// A small sheet, to see the plain text whole.
CalculationSheet SmallSheet()
{
    // Built by hand so the plain-text layout can be compared whole, without any fee calculation in
    // between.
    CalculationSheet sheet;
    sheet.title = "诉讼费用计算书";
    sheet.madeOnText = "制作日期：2026年12月15日";
    sheet.disclaimer = kDisclaimerText;
    SheetSection basics { .heading = "一、基本情况", .fields = { { "标的金额（元）", "250000" } } };
    // The second column is right-aligned; the first header cell takes the default alignment.
    SheetSection working { .heading = "二、计算过程",
        .paragraphs = { "分段计算：" },
        .table = SheetTable { { { "分段" }, { "费用（元）", CellAlign::Right } },
            { { "不超过1万元", "50.00" }, { "超过1万元至10万元的部分", "2250.00" } } },
        .notes = { "合计：50.00 + 2250.00 = 2300.00" } };
    sheet.sections = { basics, working };
    return sheet;
}

// Plain text gives title, made-on line, then each section after a blank line: fields as
// label：value, paragraphs, table rows with tabs between cells, and notes; the disclaimer follows
// one more blank line.
TEST(SheetPlainText, TabsBetweenCells)
{
    EXPECT_EQ(SheetPlainText(SmallSheet()),
        "诉讼费用计算书\n"
        "制作日期：2026年12月15日\n"
        "\n"
        "一、基本情况\n"
        "标的金额（元）：250000\n"
        "\n"
        "二、计算过程\n"
        "分段计算：\n"
        "分段\t费用（元）\n"
        "不超过1万元\t50.00\n"
        "超过1万元至10万元的部分\t2250.00\n"
        "合计：50.00 + 2250.00 = 2300.00\n"
        "\n"
        "本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。\n");
}

// Between columns comes a two-column gap, so the widest row is 23 + 2 + 3 padding + 7 = 35 columns
// and 50.00 gets 5 padding spaces in the right column.
TEST(SheetPlainText, ColumnsAlignedForChineseText)
{
    const std::string text = SheetPlainText(SmallSheet(), SheetTextLayout::Aligned);
    // 分段 is 4 columns wide, 超过1万元至10万元的部分 23; 费用（元） 10, and figures stand right.
    EXPECT_NE(text.find("分段                     费用（元）\n"
                        "不超过1万元                   50.00\n"
                        "超过1万元至10万元的部分     2250.00\n"),
        std::string::npos)
        << text;
    // A full fee sheet in aligned layout keeps the title, made-on line, field lines and disclaimer
    // in their plain form.
    const std::string fees = SheetPlainText(
        SheetOf(AcceptanceFeeSheet({ .amountText = "250000" }, kMadeOn)), SheetTextLayout::Aligned);
    EXPECT_TRUE(fees.starts_with("诉讼费用计算书\n制作日期：2026年12月15日\n")) << fees;
    EXPECT_NE(fees.find("标的金额（元）：250000\n"), std::string::npos);
    EXPECT_NE(fees.find("财产案件：5050.00\n"), std::string::npos);
    EXPECT_TRUE(fees.ends_with("\n\n本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。\n"));
}

// ASCII, including the space in LPR 4.2%, and halfwidth katakana count one column each; CJK and
// fullwidth brackets count two, and so does ×: 4.35%×1 is 5 + 2 + 1 = 8.
TEST(SheetPlainText, DisplayWidths)
{
    const struct {
        const char* text;
        int width;
    } cases[] = {
        { "", 0 },
        { "2250.00", 7 },
        { "合计", 4 },
        { "（元）", 6 },
        { "4.35%×1", 8 },
        { "ｱｲ", 2 },
        { "LPR 4.2%", 8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextDisplayWidth(c.text), c.width);
    }
}

} // namespace
} // namespace quilvar
