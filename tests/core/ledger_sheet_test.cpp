// SPDX-License-Identifier: Apache-2.0
// The sheet of the "还款冲抵" tab: the tab's figures and ledger, and its refusals.
#include "core/ledger_tab.h"
#include "core/sheets/ledger_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// Checks LedgerSheet, which builds the tab's calculation sheet from the same LedgerTabInput that
// LedgerTabView reads. Most expectations therefore compare the sheet's fields, paragraphs and
// table with the view's memo lines and ledger rows instead of restating them. One test follows the
// worked rows at 24% under a lending cap, one shows an overpayment as a result, and one shows that
// bad input gives a message and no sheet.
const std::vector<LedgerRowText> kWorkedRows {
    { "2021-01-01", LedgerEntryKind::Advance, "100000" },
    { "2021-07-01", LedgerEntryKind::Repayment, "20000" },
    { "2022-01-01", LedgerEntryKind::Repayment, "30000" },
};

TEST(LedgerSheet, TheWorkedExampleAsTheTabShowsIt)
{
    LedgerTabInput input { .rows = kWorkedRows, .end = MakeDate(2022, 7, 1), .rateText = "24" };
    // With this cap the typed 24% is held to the capped rate, which the ledger names in its rate
    // column below.
    input.cap = LendingCap { MakeDate(2021, 1, 1), MakeDate(2022, 7, 1) };
    const LedgerView view = LedgerTabView(input);
    const CalculationSheet sheet = SheetOf(LedgerSheet(input, kMadeOn));
    EXPECT_EQ(sheet.title, "还款冲抵计算书");
    EXPECT_EQ(sheet.fileStem, "还款冲抵计算书-2026-12-15");

    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "借款"), "1笔，共100000.00元");
    EXPECT_EQ(Field(basics, "还款"), "2笔，共50000.00元");
    EXPECT_EQ(Field(basics, "起止日期"), "2021年1月1日至2022年7月1日");
    // The sheet field holds the memo's first line without its label, so the label is prepended
    // before comparing.
    EXPECT_EQ("计息方式：" + Field(basics, "计息方式"), view.memoLines.at(0));
    EXPECT_EQ(Field(basics, "冲抵顺序"), "先息后本");
    EXPECT_EQ(Field(basics, "民间借贷利率上限"), "合同成立日2021年1月1日，起诉日2022年7月1日");

    const Texts paragraphs = Section(sheet, "计算方法").paragraphs;
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0], view.memoLines.at(1)); // the order and its basis
    EXPECT_EQ(paragraphs[1], view.memoLines.at(2)); // the cap
    // The third paragraph likewise drops the memo line's label.
    EXPECT_EQ("计算方法：" + paragraphs[2], view.memoLines.at(3));

    const SheetSection& result = Section(sheet, "计算结果");
    // The total is 64440.20 + 4921.11 = 69361.31. Interest accrued is what that total adds to
    // 100000 advanced less 50000 repaid: 69361.31 − 50000 = 19361.31.
    EXPECT_EQ(Field(result, "剩余本金（元）"), "64440.20");
    EXPECT_EQ(Field(result, "未付利息（元）"), "4921.11");
    EXPECT_EQ(Field(result, "合计（元）"), "69361.31");
    EXPECT_EQ(Field(result, "多还金额（元）"), "(none)");
    EXPECT_EQ(Field(result, "累计产生利息（元）"), "19361.31");

    // The ledger's lines without the principal before each, which is the line above's balance.
    const SheetSection& working = Section(sheet, "冲抵明细");
    ASSERT_TRUE(working.table.has_value());
    // The sheet's table has one column fewer than the ledger headings, because the
    // principal-before column is dropped.
    EXPECT_EQ(working.table->columns.size(), LedgerColumnHeadings().size() - 1);
    EXPECT_EQ(working.table->columns.at(4).heading, "本期利息");
    ASSERT_EQ(working.table->rows.size(), view.rows.size());
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        std::vector<std::string> line = view.rows[i];
        // Index 4 is that dropped column, so each view row without it must equal the sheet row.
        line.erase(line.begin() + 4);
        EXPECT_EQ(working.table->rows[i], line);
    }
    // The second ledger row's rate cell names the cap in place of the typed 24%.
    EXPECT_EQ(Column(working, 3).at(1), "上限15.4%");
    EXPECT_EQ(working.notes, (Texts { "数据说明：LPR数据截至2026年11月20日公布的一期。" }));
}

TEST(LedgerSheet, AnOverpaymentIsAResult)
{
    const std::vector<LedgerRowText> rows { { "2021-01-01", LedgerEntryKind::Advance, "100" },
        { "2021-01-02", LedgerEntryKind::Repayment, "150" } };
    // At a zero rate, 150 repaid against 100 advanced leaves 50 over, which the sheet reports as a
    // result instead of refusing.
    const CalculationSheet sheet
        = SheetOf(LedgerSheet({ .rows = rows, .end = MakeDate(2021, 2, 1), .rateText = "0" }, kMadeOn));
    EXPECT_EQ(Field(Section(sheet, "计算结果"), "多还金额（元）"), "50.00");
}

TEST(LedgerSheet, NoSheetWithoutAResult)
{
    const std::vector<LedgerRowText> bad { { "2021-01-01", LedgerEntryKind::Advance, "12a" } };
    const struct {
        const char* name;
        LedgerTabInput input;
        const char* message;
    } cases[] = {
        { "no entry", { .end = MakeDate(2022, 7, 1), .rateText = "12" }, "请先在表格中填写借款和还款。" },
        { "an amount that is no number", { .rows = bad, .end = MakeDate(2022, 7, 1), .rateText = "12" },
            "第1行：金额“12a”不是数字" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetOutcome outcome = LedgerSheet(c.input, kMadeOn);
        // No sheet is made, and the outcome carries the message to show instead.
        EXPECT_FALSE(outcome.sheet);
        EXPECT_EQ(outcome.message, c.message);
    }
}

} // namespace
} // namespace quilvar
