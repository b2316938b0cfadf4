// SPDX-License-Identifier: Apache-2.0
// What every calculation sheet shares: the title, the date made, the file stem and the
// disclaimer, the refusal where the tab shows no result, and the plain text.
#include "core/sheets/acceptance_fee_sheet.h"
#include "core/sheets/application_fee_sheet.h"
#include "core/sheets/damages_sheet.h"
#include "core/sheets/deadline_sheet.h"
#include "core/sheets/delayed_interest_sheet.h"
#include "core/sheets/fee_allocation_sheet.h"
#include "core/sheets/lpr_sheet.h"
#include "core/sheets/sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// Checks what all calculation sheets share: each kind's title and file stem, a fee sheet's made-on
// line, disclaimer and section order, and the refusal each builder returns instead of a sheet when
// the tab's input gives no result. Builders return a SheetOutcome holding either a sheet or a
// message. SheetOf unwraps the sheet and throws when there is none, so a test that needs a sheet
// stops with the refusal text. SmallSheet is built by hand so its plain text can be compared whole
// in both layouts, and the display-width cases pin the rule the aligned layout pads by.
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
        { SheetKind::Ledger, "还款冲抵计算书" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(SheetTitle(c.kind), c.title);
        // The stem is the title, a hyphen and the made-on date as zero-padded year-month-day, so
        // with kMadeOn every kind ends in the same suffix.
        EXPECT_EQ(SheetFileStem(c.kind, kMadeOn), std::string(c.title) + "-2026-12-15");
    }
    const CalculationSheet sheet
        = SheetOf(AcceptanceFeeSheet({ .amountText = "250000" }, MakeDate(2027, 1, 5)));
    EXPECT_EQ(sheet.title, "诉讼费用计算书");
    EXPECT_EQ(sheet.madeOnText, "制作日期：2027年1月5日");
    EXPECT_EQ(sheet.fileStem, "诉讼费用计算书-2027-01-05");
    EXPECT_EQ(sheet.disclaimer, "本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。");
    // Headings are gathered and compared as one list, so a missing, extra or reordered section
    // fails.
    std::vector<std::string> headings;
    for (const SheetSection& section : sheet.sections)
        headings.push_back(section.heading);
    EXPECT_EQ(headings,
        (Texts { "一、基本情况", "二、计算方法", "三、计算结果", "四、财产案件受理费的计算",
            "五、离婚案件(涉及财产)受理费的计算", "六、人格权侵权损害赔偿受理费的计算" }));
}

TEST(CalculationSheet, NoSheetWhereTheTabShowsNoResult)
{
    // d1 falls before d2, and passing them swapped is how the dates-out-of-order case is made.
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
        { "deadline, no day count", DeadlineSheet(d1, "", d1, {}, {}, kMadeOn), "请先输入间隔总天数。" },
        { "deadline, not whole", DeadlineSheet(d1, "1.5", d1, {}, {}, kMadeOn), "间隔总天数“1.5”不是整数。" },
        { "deadline, beyond the calendar", DeadlineSheet(d1, "2147483647", d1, {}, {}, kMadeOn),
            "截止日超出了可以计算的日期范围。" },
        // The tab refuses a deadline picked before the start and keeps the count it had.
        { "deadline picked before the start", DeadlineSheet(d1, "93", AddDays(d1, -3), {}, {}, kMadeOn),
            "错误：终止日期早于起始日期,请更正" },
        { "allocation after a reset",
            FeeAllocationSheet({ "", "10000", "50.00", { "0", "0", "0", "0" }, {} }, kMadeOn),
            "请先输入分项金额。" },
    };
    // Each case must both lack a sheet and carry exactly the message the tab would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.outcome.sheet.has_value());
        EXPECT_EQ(c.outcome.message, c.message);
    }
}

// A small sheet, to see the plain text whole.
CalculationSheet SmallSheet()
{
    // No file stem is set, because the expected plain text never prints it.
    CalculationSheet sheet;
    sheet.title = "诉讼费用计算书";
    sheet.madeOnText = "制作日期：2026年12月15日";
    sheet.disclaimer = kDisclaimerText;
    // A field prints as its label, a full-width colon and its value.
    SheetSection basics { .heading = "一、基本情况", .fields = { { "标的金额（元）", "250000" } } };
    // Paragraphs, a table and notes in one section fix their order in the text: paragraphs, header
    // row, data rows, then notes. The right alignment of the second column matters only in the
    // aligned layout.
    SheetSection working { .heading = "二、计算过程",
        .paragraphs = { "分段计算：" },
        .table = SheetTable { { { "分段" }, { "费用（元）", CellAlign::Right } },
            { { "不超过1万元", "50.00" }, { "超过1万元至10万元的部分", "2250.00" } } },
        .notes = { "合计：50.00 + 2250.00 = 2300.00" } };
    sheet.sections = { basics, working };
    return sheet;
}

TEST(SheetPlainText, TabsBetweenCells)
{
    // Cells are joined by one tab with no padding. A blank line follows the date line and each
    // section, the disclaimer comes last, and the text ends with a newline.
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

TEST(SheetPlainText, ColumnsAlignedForChineseText)
{
    // Columns are two blanks apart, and the first is padded to its widest cell plus that gap, 23 +
    // 2 = 25. For example, 不超过1万元 is 11 wide, so 14 blanks bring it to 25, and 5 more right-align
    // 50.00 in the 10-wide column: 19 blanks in all.
    const std::string text = SheetPlainText(SmallSheet(), SheetTextLayout::Aligned);
    // 分段 is 4 columns wide, 超过1万元至10万元的部分 23; 费用（元） 10, and figures stand right.
    EXPECT_NE(text.find("分段                     费用（元）\n"
                        "不超过1万元                   50.00\n"
                        "超过1万元至10万元的部分     2250.00\n"),
        std::string::npos)
        << text;
    // A sheet from a real tab is checked only for its framing and some lines, not its whole
    // working.
    const std::string fees = SheetPlainText(
        SheetOf(AcceptanceFeeSheet({ .amountText = "250000" }, kMadeOn)), SheetTextLayout::Aligned);
    EXPECT_TRUE(fees.starts_with("诉讼费用计算书\n制作日期：2026年12月15日\n")) << fees;
    EXPECT_NE(fees.find("标的金额（元）：250000\n"), std::string::npos);
    EXPECT_NE(fees.find("财产案件：5050.00\n"), std::string::npos);
    EXPECT_TRUE(fees.ends_with("\n\n本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。\n"));
}

// ASCII characters count 1 and full-width characters 2, so （元） is 6 and 4.35%×1 is 8 with ×
// counted as 2, while half-width katakana count 1 each.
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
