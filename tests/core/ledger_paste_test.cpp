// SPDX-License-Identifier: Apache-2.0
// Ledger rows pasted from spreadsheets and bank statements.
#include "core/ledger_paste.h"
#include "core/number_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

// Checks how ReadLedgerPaste turns tab-separated text into dated advance and repayment entries,
// and which lines it sets aside with a line number, the line's text and a reason. Each table case
// gives a pasted text, the entries expected in order, and the skipped rows expected in order.
// Amounts are compared through FormatFixed2 there. A second test compares amounts with the
// extended reading itself, without rounding to two places.
constexpr LedgerEntryKind kAdvance = LedgerEntryKind::Advance;
constexpr LedgerEntryKind kRepayment = LedgerEntryKind::Repayment;

// One expected entry; the amount is a string so a case can state its two-place text without
// building a number.
struct EntryRow {
    Date date;
    LedgerEntryKind kind;
    const char* amount; // as FormatFixed2 writes it
};

// One expected skipped row: its one-based line in the paste with blank lines counted, its text
// with any trailing carriage return removed, and the reason.
struct SkipRow {
    int line;
    const char* text;
    const char* reason;
};

TEST(ReadLedgerPaste, Rows)
{
    // The cases pin these readings. Without a type cell, a plus sign gives an advance and a minus
    // sign a repayment. A minus sign also gives a repayment when the type word is the one the
    // header case reads as an advance. Blank lines, and a line of only empty cells, are passed
    // over with no skipped row. Cells after the type are not read. An amount of zero, signed or
    // not, is skipped.
    const struct {
        const char* name;
        const char* text;
        std::vector<EntryRow> entries;
        std::vector<SkipRow> skipped;
    } cases[] = {
        { "a spreadsheet with a header and CRLF lines",
            "日期\t金额\t类型\r\n"
            "2021-01-01\t100,000.00\t借款\r\n"
            "2021/7/1\t¥20000\t还款\r\n"
            "2022年1月1日\t30000元\t还本付息\r\n",
            {
                { MakeDate(2021, 1, 1), kAdvance, "100000.00" },
                { MakeDate(2021, 7, 1), kRepayment, "20000.00" },
                { MakeDate(2022, 1, 1), kRepayment, "30000.00" },
            },
            { { 1, "日期\t金额\t类型", "日期无法识别" } } },
        { "signed amounts of a bank statement, no type",
            "20210101\t+5000\n"
            "20210201\t-1,234.56\n"
            "20210301\t￥-0.01\n",
            {
                { MakeDate(2021, 1, 1), kAdvance, "5000.00" },
                { MakeDate(2021, 2, 1), kRepayment, "1234.56" },
                { MakeDate(2021, 3, 1), kRepayment, "0.01" },
            },
            {} },
        { "the types of an advance, and others",
            "2021-1-1\t1\t放款\n"
            "2021-1-2\t2\t贷款\n"
            "2021-1-3\t3\t借\n"
            "2021-1-4\t4\t利息\n"
            "2021-1-5\t5\t\n"
            "2021-1-6\t-6\t借款\n"
            "2021-1-7\t7\t归还借款\n",
            {
                { MakeDate(2021, 1, 1), kAdvance, "1.00" },
                { MakeDate(2021, 1, 2), kAdvance, "2.00" },
                { MakeDate(2021, 1, 3), kAdvance, "3.00" },
                { MakeDate(2021, 1, 4), kAdvance, "4.00" },
                { MakeDate(2021, 1, 5), kAdvance, "5.00" },
                { MakeDate(2021, 1, 6), kRepayment, "6.00" },
                { MakeDate(2021, 1, 7), kRepayment, "7.00" },
            },
            {} },
        { "full-width digits and blanks in the cells; later cells not read",
            " ２０２１年３月１日 \t１２．５\t还\t备注\t-99\n",
            { { MakeDate(2021, 3, 1), kRepayment, "12.50" } }, {} },
        { "unreadable rows named with their line, blank lines passed over",
            "\n"
            "合计\t150000\n"
            "2021-02-30\t100\n"
            "\t\t\n"
            "2021-03-01\n"
            "2021-03-01\t\n"
            "2021-03-01\t一百元\n"
            "2021-03-01\t1e3x\n"
            "2021-03-01\t0\n"
            "2021-03-01\t-0.00\t还款\r\n"
            "2021-03-02\t88",
            { { MakeDate(2021, 3, 2), kAdvance, "88.00" } },
            {
                { 2, "合计\t150000", "日期无法识别" },
                { 3, "2021-02-30\t100", "日期无法识别" },
                { 5, "2021-03-01", "金额无法识别" },
                { 6, "2021-03-01\t", "金额无法识别" },
                { 7, "2021-03-01\t一百元", "金额无法识别" },
                { 8, "2021-03-01\t1e3x", "金额无法识别" },
                { 9, "2021-03-01\t0", "金额须大于0" },
                { 10, "2021-03-01\t-0.00\t还款", "金额须大于0" },
            } },
        { "nothing", "", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LedgerPaste paste = ReadLedgerPaste(c.text);
        // ASSERT rather than EXPECT: the loop below indexes both vectors up to the expected count,
        // so a size mismatch must end the case before reading past the end.
        ASSERT_EQ(paste.entries.size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i));
            EXPECT_EQ(paste.entries[i].date, c.entries[i].date);
            EXPECT_EQ(paste.entries[i].kind, c.entries[i].kind);
            // Compared as FormatFixed2 text, so ¥20000 must read back as 20000.00.
            EXPECT_EQ(FormatFixed2(paste.entries[i].amount), c.entries[i].amount);
        }
        ASSERT_EQ(paste.skipped.size(), c.skipped.size());
        for (std::size_t i = 0; i < c.skipped.size(); ++i) {
            SCOPED_TRACE("skipped " + std::to_string(i));
            EXPECT_EQ(paste.skipped[i].line, c.skipped[i].line);
            EXPECT_EQ(paste.skipped[i].text, c.skipped[i].text);
            EXPECT_EQ(paste.skipped[i].reason, c.skipped[i].reason);
        }
    }
}

// Amounts keep every digit the paste has, to the last bit of the extended reading.
TEST(ReadLedgerPaste, AmountsReadInFull)
{
    // The separators must be dropped before reading the first amount. The whole value must be
    // kept: it is compared with ParseDecimalExtended of the same digits, and 0.125 with a long
    // double literal that is exact in binary.
    const LedgerPaste paste = ReadLedgerPaste("2021-01-01\t12,345,678.91\n2021-01-02\t0.125\n");
    ASSERT_EQ(paste.entries.size(), 2u);
    EXPECT_EQ(paste.entries[0].amount, ParseDecimalExtended("12345678.91"));
    EXPECT_EQ(paste.entries[1].amount, 0.125L);
}

} // namespace
} // namespace quilvar
