// SPDX-License-Identifier: Apache-2.0
// The "还款冲抵" tab's one call: the table's texts and the options as the controls hold
// them, in; the results, the ledger's lines and the memo, out.
#include "core/ledger_tab.h"
#include "core/number_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

// Checks LedgerTabView, which takes the tab's row texts and option texts as typed. It returns the
// result figures as text, ledger rows of strings ending with a row at the end date, and memo lines
// explaining the calculation; on bad input it returns a problem message with no figures. The cell
// normalizers, the offered first advance and the paste report are checked alongside. Most tests
// start from one worked example of an advance and two repayments, interest first, and vary one
// option at a time.
constexpr LedgerEntryKind kAdvance = LedgerEntryKind::Advance;
constexpr LedgerEntryKind kRepayment = LedgerEntryKind::Repayment;

// The worked example of the ledger as typed: dates and amounts in the forms people use.
const std::vector<LedgerRowText> kWorkedRows {
    { "2021-01-01", kAdvance, "100000" },
    { "2021/7/1", kRepayment, "20,000" },
    { "", kAdvance, "" }, // a line left blank in between
    { "2022年1月1日", kRepayment, "¥30000" },
};

// The worked rows at a 12% yearly rate up to the end date; each test changes only what it checks.
LedgerTabInput WorkedInput()
{
    return { .rows = kWorkedRows, .end = MakeDate(2022, 7, 1), .rateText = "12" };
}

TEST(LedgerTabView, TheWorkedExample)
{
    // At 12% and 365 days a year, 100000 × 12% × 181 / 365 = 5950.68 of interest is due at the
    // first repayment. The 20000 pays that first, then 14049.32 of principal, leaving 85950.68.
    // Next, 85950.68 × 12% × 184 / 365 = 5199.43, and the 30000 leaves 61150.11. The last 181 days
    // add 3638.85 unpaid.
    const LedgerView view = LedgerTabView(WorkedInput());
    EXPECT_FALSE(view.problem);
    EXPECT_EQ(view.principalText, "61150.11");
    EXPECT_EQ(view.interestText, "3638.85");
    EXPECT_EQ(view.totalText, "64788.96");
    // No overpayment, so the credit text stays empty rather than showing 0.00.
    EXPECT_EQ(view.creditText, "");
    // The blank typed row gives no ledger row. The advance row has zero days, an empty rate and no
    // interest. The closing row has empty repayment cells.
    const std::vector<std::vector<std::string>> rows {
        { "2021-01-01", "借款100000.00", "0", "", "0.00", "0.00", "", "", "100000.00", "0.00", "0.00" },
        { "2021-07-01", "还款20000.00", "181", "12%", "100000.00", "5950.68", "5950.68", "14049.32",
            "85950.68", "0.00", "0.00" },
        { "2022-01-01", "还款30000.00", "184", "12%", "85950.68", "5199.43", "5199.43", "24800.57",
            "61150.11", "0.00", "0.00" },
        { "2022-07-01", "计算截止", "181", "12%", "61150.11", "3638.85", "", "", "61150.11", "3638.85",
            "0.00" },
    };
    EXPECT_EQ(view.rows, rows);
    // Every ledger row has one cell per heading.
    EXPECT_EQ(rows.front().size(), LedgerColumnHeadings().size());
    ASSERT_EQ(view.memoLines.size(), 4u);
    EXPECT_EQ(view.memoLines[0], "计息方式：年利率12%，一年按365天计");
    EXPECT_TRUE(
        view.memoLines[1].starts_with("冲抵顺序：先息后本。依《中华人民共和国民法典》第五百六十一条"));
    EXPECT_EQ(view.memoLines[3],
        "计算结果：剩余本金61150.11元，未付利息3638.85元，合计64788.96元。累计产生利息14788.96元。");
}

// Each option through the tab's texts, against the ledger's own worked figures.
TEST(LedgerTabView, Options)
{
    // Each case changes the worked input through a captureless lambda converted to a function
    // pointer. It then checks principal, interest, the second ledger row's rate text, and one memo
    // line that may appear anywhere in the memo.
    const struct {
        const char* name;
        void (*set)(LedgerTabInput&);
        const char* principal;
        const char* interest;
        const char* secondRate; // the rate of the ledger's second line
        const char* memoLine; // a line the memo holds
    } cases[] = {
        { "1.75 per ten thousand a day, principal first",
            [](LedgerTabInput& in) {
                in.rateKind = LedgerRateKind::DayRate;
                in.rateText = "1.75";
                // With principal first, the 50000 repaid all goes to principal, leaving 50000.00
                // of the 100000.
                in.order = RepaymentOrder::PrincipalFirst;
            },
            "50000.00", "7327.25", "日万分之1.75",
            "计息方式：日利率万分之1.75（迟延履行期间的加倍部分债务利息）" },
        { "24% under the cap of a contract after 2020-08-20",
            [](LedgerTabInput& in) {
                in.rateText = "24";
                in.cap = LendingCap { MakeDate(2021, 1, 1), MakeDate(2022, 7, 1) };
            },
            "64440.20", "4921.11", "上限15.4%",
            "利率上限：依《最高人民法院关于审理民间借贷案件适用法律若干问题的规定》，合同成立于2020年8月20日"
            "以后，"
            "利率不超过合同成立时（2021年1月1日）一年期LPR的4倍，即年利率15.4%。" },
        { "four times the LPR fixed at 2021-01-01",
            [](LedgerTabInput& in) {
                // Four times a fixed 3.85% is 15.4%, the same rate the cap gives in the case
                // above, so both expect the same figures.
                in.rateKind = LedgerRateKind::Lpr;
                in.lprMultiplierText = "4";
                in.lprFixedAt = MakeDate(2021, 1, 1);
            },
            "64440.20", "4921.11", "LPR 3.85%×4",
            "计息方式：一年期贷款市场报价利率（LPR）的4倍，全部天数适用2021年1月1日有效的利率，2019年8月19日"
            "以前按"
            "中国人民银行同期贷款基准利率（六个月至一年（含一年）），一年按365天计" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LedgerTabInput input = WorkedInput();
        c.set(input);
        const LedgerView view = LedgerTabView(input);
        // The streamed message is evaluated only when the assertion fails, so dereferencing the
        // problem there prints it.
        ASSERT_FALSE(view.problem) << *view.problem;
        EXPECT_EQ(view.principalText, c.principal);
        EXPECT_EQ(view.interestText, c.interest);
        EXPECT_EQ(view.rows.at(1).at(3), c.secondRate);
        EXPECT_NE(std::ranges::find(view.memoLines, c.memoLine), view.memoLines.end());
    }
}

// A line's rates name every change within it: the cap of an old contract filed after
// 2020-08-20 moves from 24 % to four times the LPR of the filing date (3.7 % then); the
// floating LPR of 2020 to mid-2022 (4.15, 4.05, 3.85, 3.8, 3.7) is named by its ends.
TEST(LedgerTabView, RatesChangingWithinALine)
{
    const std::vector<LedgerRowText> rows { { "2020-01-01", kAdvance, "100000" } };
    LedgerTabInput input { .rows = rows, .end = MakeDate(2022, 7, 1), .rateText = "36" };
    // The single advance's line spans the cap's change, so its rate cell shows the cap before and
    // after, joined by an arrow.
    input.cap = LendingCap { MakeDate(2019, 12, 31), MakeDate(2022, 6, 1) };
    EXPECT_EQ(LedgerTabView(input).rows.at(1).at(3), "上限24%→上限14.8%");

    // Without a cap and on the floating LPR, the five rates within the line are shown by their
    // first and last with a count.
    input.cap.reset();
    input.rateKind = LedgerRateKind::Lpr;
    const std::string rates = LedgerTabView(input).rows.at(1).at(3);
    EXPECT_EQ(rates, "LPR 4.15%→…→LPR 3.7%（5个利率）");
}

// The ledger writes its figures as FormatFixed2 does, halves of a fen included.
TEST(LedgerTabView, FiguresAsFormatFixed2WritesThem)
{
    // Amounts ending in a half fen, near a rounding boundary, or without decimals; each must
    // appear exactly as FormatFixed2 writes the extended reading.
    const char* const amounts[] = { "1.005", "0.125", "2.675", "1234567.895", "0.004", "99999999.99", "7" };
    for (const char* amount : amounts) {
        SCOPED_TRACE(amount);
        const std::vector<LedgerRowText> rows { { "2021-01-01", kAdvance, amount } };
        // The end date equals the advance date at a zero rate, so no interest accrues. Row 0's
        // entry cell (1) and balance cell (8) both show the amount.
        const LedgerView view = LedgerTabView({ .rows = rows, .end = MakeDate(2021, 1, 1), .rateText = "0" });
        ASSERT_FALSE(view.problem);
        const std::string expected = FormatFixed2(ParseDecimalExtended(amount));
        EXPECT_EQ(view.rows.at(0).at(1), "借款" + expected);
        EXPECT_EQ(view.rows.at(0).at(8), expected);
    }
}

TEST(LedgerTabView, ACreditShowsOnlyWhenThereIsOne)
{
    const std::vector<LedgerRowText> rows { { "2021-01-01", kAdvance, "100" },
        { "2021-01-01", kRepayment, "150" } };
    // Both entries fall on one day at a zero rate, so the 50 over leaves a total of 0.00 and a
    // credit of 50.00, also named in the last memo line.
    const LedgerView view = LedgerTabView({ .rows = rows, .end = MakeDate(2021, 2, 1), .rateText = "0" });
    EXPECT_EQ(view.creditText, "50.00");
    EXPECT_EQ(view.totalText, "0.00");
    EXPECT_NE(view.memoLines.back().find("多还金额50.00元"), std::string::npos);
}

// Bad input: one line that names the problem, no result, no ledger line.
TEST(LedgerTabView, Problems)
{
    // Each case holds one fault in otherwise usable input, with the message expected for it; row
    // numbers in messages are one-based.
    const struct {
        const char* name;
        std::vector<LedgerRowText> rows;
        LedgerRateKind kind;
        const char* rate;
        const char* multiplier;
        const char* problem;
    } cases[] = {
        { "a date that is not one", { { "2021-02-30", kAdvance, "1" } }, LedgerRateKind::YearRate, "12", "1",
            "第1行：“2021-02-30”不是日期，请输入如2021-01-01、2021/1/1、20210101或2021年1月1日" },
        { "an amount without a date", { { "2021-01-01", kAdvance, "1" }, { " ", kRepayment, "5" } },
            LedgerRateKind::YearRate, "12", "1", "第2行：请填写日期" },
        { "a date without an amount", { { "2021-01-01", kAdvance, "" } }, LedgerRateKind::YearRate, "12", "1",
            "第1行：请填写金额" },
        { "an amount that is not a number", { { "2021-01-01", kAdvance, "12a" } }, LedgerRateKind::YearRate,
            "12", "1", "第1行：金额“12a”不是数字" },
        { "an amount of 0", { { "2021-01-01", kAdvance, "0.00" } }, LedgerRateKind::YearRate, "12", "1",
            "第1行：金额应大于0" },
        { "no yearly rate", { { "2021-01-01", kAdvance, "1" } }, LedgerRateKind::YearRate, "", "1",
            "请填写年利率（%）" },
        { "a daily rate that is not a number", { { "2021-01-01", kAdvance, "1" } }, LedgerRateKind::DayRate,
            "1.75‱", "1", "利率“1.75‱”不是数字" },
        { "a negative rate", { { "2021-01-01", kAdvance, "1" } }, LedgerRateKind::YearRate, "-1", "1",
            "利率不能为负数" },
        { "a multiplier of 0", { { "2021-01-01", kAdvance, "1" } }, LedgerRateKind::Lpr, "", "0",
            "倍数应为大于0的数" },
        { "a repayment first", { { "2021-01-01", kRepayment, "1" } }, LedgerRateKind::YearRate, "12", "1",
            "最早的一笔应为借款，2021年1月1日的一笔是还款" },
        { "an entry after the end", { { "2023-01-01", kAdvance, "1" } }, LedgerRateKind::YearRate, "12", "1",
            "2023年1月1日的借款晚于计算截止日2022年7月1日" },
        { "the LPR before any rate", { { "1991-04-20", kAdvance, "1" } }, LedgerRateKind::Lpr, "", "1",
            "1991年4月21日以前没有贷款利率，1991年4月20日起的利息无法按LPR计算" },
    };
    // A paste report is passed in so the test can check that the memo keeps it ahead of the
    // problem line.
    const std::vector<std::string> report { "粘贴添加了1笔记录。" };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LedgerView view = LedgerTabView({ .rows = c.rows,
            .end = MakeDate(2022, 7, 1),
            .rateKind = c.kind,
            .rateText = c.rate,
            .lprMultiplierText = c.multiplier,
            .pasteReport = report });
        EXPECT_EQ(view.problem, c.problem);
        EXPECT_EQ(view.memoLines, (std::vector<std::string> { report[0], c.problem }));
        // Concatenating checks that all four figure texts are empty at once.
        EXPECT_EQ(view.principalText + view.interestText + view.totalText + view.creditText, "");
        EXPECT_TRUE(view.rows.empty());
    }
}

// Without an entry the memo explains the tab; the offered first advance is not an entry.
TEST(LedgerTabView, NoEntryYet)
{
    // The fourth field marks the row as the offered advance; with no date it stays out of the
    // calculation.
    const std::vector<LedgerRowText> offered { { "", kAdvance, "100000", true } };
    const LedgerView view = LedgerTabView({ .rows = offered, .end = MakeDate(2022, 7, 1), .rateText = "12" });
    EXPECT_FALSE(view.problem);
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.totalText, "");
    EXPECT_EQ(view.memoLines.front(), "说明：");
    EXPECT_EQ(view.memoLines.back(), "第1行已按标的金额列出首笔借款，填写借款日期后即开始计算。");
    // With no rows at all, the memo is the same but without the line about the offered advance.
    EXPECT_EQ(LedgerTabView({ .end = MakeDate(2022, 7, 1) }).memoLines.size(), view.memoLines.size() - 1);
}

TEST(LedgerTabView, CellTexts)
{
    // A cell's text is normalized only when it reads as that kind of value. A date becomes
    // zero-padded year-month-day. An amount loses blanks, currency signs, separators and units,
    // and full-width digits become ASCII. Text that does not read, such as 12a, comes back as
    // typed.
    const struct {
        const char* typed;
        const char* date;
        const char* amount;
    } cases[] = {
        { "2021/7/1", "2021-07-01", "2021/7/1" },
        { " 20210701 ", "2021-07-01", "20210701" },
        { "¥100,000.00", "¥100,000.00", "100000.00" },
        { "１２．５元", "１２．５元", "12.5" },
        { "12a", "12a", "12a" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(LedgerDateCellText(c.typed), c.date);
        EXPECT_EQ(LedgerAmountCellText(c.typed), c.amount);
    }
    // The offered advance takes the amount without separators, and there is none for zero or empty
    // text.
    EXPECT_EQ(OfferedAdvanceAmount("250,000"), "250000");
    EXPECT_EQ(OfferedAdvanceAmount("0"), std::nullopt);
    EXPECT_EQ(OfferedAdvanceAmount(""), std::nullopt);
}

TEST(LedgerPasteReport, NamesEachSkippedLine)
{
    // The header and total lines fail as dates. The kept repayment's amount text is stored without
    // its sign or separators.
    const LedgerPaste paste = ReadLedgerPaste("日期\t金额\n2021-01-01\t-1,234.50\n合计\t1\n");
    EXPECT_EQ(paste.amountTexts, std::vector<std::string> { "1234.50" });
    // The report's first line counts added and skipped lines. Each skipped line then follows with
    // its one-based number and its text, with tabs shown as spaces. With nothing skipped, the
    // report is one line.
    EXPECT_EQ(LedgerPasteReport(paste),
        (std::vector<std::string> { "粘贴添加了1笔记录，跳过2行：", "第1行“日期 金额”：日期无法识别",
            "第3行“合计 1”：日期无法识别" }));
    EXPECT_EQ(LedgerPasteReport(ReadLedgerPaste("2021-01-01\t5\n")),
        std::vector<std::string> { "粘贴添加了1笔记录。" });
}

} // namespace
} // namespace quilvar
