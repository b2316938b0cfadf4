// SPDX-License-Identifier: Apache-2.0
// The ledger of advances and repayments. The expected figures were worked out by hand in
// decimal: principal x yearly rate / 100 / year days (or x daily rate / 10000) x days,
// rounded half up to the fen at each entry date and at the end.
#include "core/ledger.h"
#include "core/lpr.h"
#include "core/lpr_tab.h"
#include "core/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace quilvar {
namespace {

// Short aliases keep each entry in the tables below on one line.
constexpr LedgerEntryKind kAdvance = LedgerEntryKind::Advance;
constexpr LedgerEntryKind kRepayment = LedgerEntryKind::Repayment;

// Every figure as FormatFixed2 writes it.
struct PostingRow {
    // This is the date of the posting. Entries that share a date fold into one row. The end date
    // gets a row of its own unless an entry already falls on it.
    Date date;
    // Interest that accrued since the previous posting, posted on this date whether or not any of
    // it is paid.
    const char* interest;
    // The part of this date's repayments that went to interest, whether the interest is old or
    // newly posted.
    const char* toInterest;
    const char* toPrincipal;
    const char* principal;
    // Interest still owed after this posting. It carries to later postings and earns no interest
    // of its own.
    const char* unpaid;
    // What an overpayment leaves over once principal and interest are cleared. Later advances draw
    // on it first.
    const char* credit;
};

// The first three totals match the last posting's figures. The charged total is the sum of every
// posting's interest, paid or not. For example, 5950.68 + 5199.43 + 3638.85 = 14788.96 in the
// first worked case.
struct Totals {
    const char* principal;
    const char* unpaid;
    const char* credit;
    const char* charged;
};

// This compares each figure as text through FormatFixed2, so a figure passes only if it rounds to
// the same fen. The size check is an ASSERT because the loop indexes both vectors by the expected
// count. A wrong count would otherwise read past the result.
void ExpectLedger(const LedgerResult& result, const std::vector<PostingRow>& postings, const Totals& totals)
{
    ASSERT_EQ(result.postings.size(), postings.size());
    for (std::size_t i = 0; i < postings.size(); ++i) {
        // The trace tags every failure inside the loop with the posting's date.
        SCOPED_TRACE("posting of " + DateIso(postings[i].date));
        const LedgerPosting& posting = result.postings[i];
        EXPECT_EQ(posting.date, postings[i].date);
        EXPECT_EQ(FormatFixed2(posting.interestPosted), postings[i].interest);
        EXPECT_EQ(FormatFixed2(posting.paidToInterest), postings[i].toInterest);
        EXPECT_EQ(FormatFixed2(posting.paidToPrincipal), postings[i].toPrincipal);
        EXPECT_EQ(FormatFixed2(posting.principal), postings[i].principal);
        EXPECT_EQ(FormatFixed2(posting.unpaidInterest), postings[i].unpaid);
        EXPECT_EQ(FormatFixed2(posting.credit), postings[i].credit);
    }
    EXPECT_EQ(FormatFixed2(result.principal), totals.principal);
    EXPECT_EQ(FormatFixed2(result.unpaidInterest), totals.unpaid);
    EXPECT_EQ(FormatFixed2(result.credit), totals.credit);
    EXPECT_EQ(FormatFixed2(result.interestCharged), totals.charged);
}

// The worked example: 100000 lent on 2021-01-01, 20000 and 30000 repaid, to 2022-07-01.
const std::vector<LedgerEntry> kWorkedEntries {
    { MakeDate(2021, 1, 1), kAdvance, 100000 },
    { MakeDate(2021, 7, 1), kRepayment, 20000 },
    { MakeDate(2022, 1, 1), kRepayment, 30000 },
};
// The end falls on no entry date, so each worked ledger gets a fourth posting that only accrues
// interest.
constexpr Date kWorkedEnd = MakeDate(2022, 7, 1);

// The rate is a percent a year over yearDays. For example, 12 % on 100000 for the 181 days to
// 2021-07-01 is 12000 × 181 / 365 = 5950.68.
LedgerOptions YearRate(long double percent, int yearDays = 365)
{
    return { .rate = percent, .yearDays = yearDays };
}

// The rate is per ten thousand a day, with interest paid first unless an order is given. For
// example, 1.75 on 100000 is 17.50 a day, which is 3167.50 over 181 days.
LedgerOptions DayRate(long double perTenThousand, RepaymentOrder order = RepaymentOrder::InterestFirst)
{
    return { .rateKind = LedgerRateKind::DayRate, .rate = perTenThousand, .order = order };
}

// The rate comes from the LPR table under the given options, so the rate field is left unset here.
LedgerOptions Lpr(LprOptions lpr, int yearDays = 365)
{
    return { .rateKind = LedgerRateKind::Lpr, .yearDays = yearDays, .lpr = lpr };
}

// This adds the lending cap, which depends on the contract and filing dates. It keeps the passed
// options and changes only the cap.
LedgerOptions Capped(LedgerOptions options, Date contract, Date filing)
{
    options.cap = LendingCap { contract, filing };
    return options;
}

// A repayment meets principal before interest. Anything left over goes to interest, then to
// credit.
LedgerOptions PrincipalFirst(LedgerOptions options)
{
    options.order = RepaymentOrder::PrincipalFirst;
    return options;
}

// The same three entries are run under five options. The capped 24 % case and the case of four
// times the LPR fixed at 2021-01-01 give identical rows, because both charge 15.4 %: 15400 × 181 /
// 365 = 7636.71. Under principal first, each repayment goes wholly to principal. Interest then
// piles up unpaid: 3167.50 + 2576.00 = 5743.50, then + 1583.75 = 7327.25.
TEST(ComputeLedger, WorkedExamples)
{
    const struct {
        const char* name;
        LedgerOptions options;
        std::vector<PostingRow> postings;
        Totals totals;
    } cases[] = {
        { "12% a year, interest first", YearRate(12),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "100000.00", "0.00", "0.00" },
                { MakeDate(2021, 7, 1), "5950.68", "5950.68", "14049.32", "85950.68", "0.00", "0.00" },
                { MakeDate(2022, 1, 1), "5199.43", "5199.43", "24800.57", "61150.11", "0.00", "0.00" },
                { MakeDate(2022, 7, 1), "3638.85", "0.00", "0.00", "61150.11", "3638.85", "0.00" },
            },
            { "61150.11", "3638.85", "0.00", "14788.96" } },
        // 24 % is above four times the one-year LPR of the contract date, 4 x 3.85 %.
        { "24% a year under the cap", Capped(YearRate(24), MakeDate(2021, 1, 1), kWorkedEnd),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "100000.00", "0.00", "0.00" },
                { MakeDate(2021, 7, 1), "7636.71", "7636.71", "12363.29", "87636.71", "0.00", "0.00" },
                { MakeDate(2022, 1, 1), "6803.49", "6803.49", "23196.51", "64440.20", "0.00", "0.00" },
                { MakeDate(2022, 7, 1), "4921.11", "0.00", "0.00", "64440.20", "4921.11", "0.00" },
            },
            { "64440.20", "4921.11", "0.00", "19361.31" } },
        { "four times the LPR fixed at 2021-01-01", Lpr({ .multiplier = 4, .fixedAt = MakeDate(2021, 1, 1) }),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "100000.00", "0.00", "0.00" },
                { MakeDate(2021, 7, 1), "7636.71", "7636.71", "12363.29", "87636.71", "0.00", "0.00" },
                { MakeDate(2022, 1, 1), "6803.49", "6803.49", "23196.51", "64440.20", "0.00", "0.00" },
                { MakeDate(2022, 7, 1), "4921.11", "0.00", "0.00", "64440.20", "4921.11", "0.00" },
            },
            { "64440.20", "4921.11", "0.00", "19361.31" } },
        { "1.75 per ten thousand a day, principal first", DayRate(1.75L, RepaymentOrder::PrincipalFirst),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "100000.00", "0.00", "0.00" },
                { MakeDate(2021, 7, 1), "3167.50", "0.00", "20000.00", "80000.00", "3167.50", "0.00" },
                { MakeDate(2022, 1, 1), "2576.00", "0.00", "30000.00", "50000.00", "5743.50", "0.00" },
                { MakeDate(2022, 7, 1), "1583.75", "0.00", "0.00", "50000.00", "7327.25", "0.00" },
            },
            { "50000.00", "7327.25", "0.00", "7327.25" } },
        // The cap lowers a rate, never raises one.
        { "12% a year with the cap", Capped(YearRate(12), MakeDate(2021, 1, 1), kWorkedEnd),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "100000.00", "0.00", "0.00" },
                { MakeDate(2021, 7, 1), "5950.68", "5950.68", "14049.32", "85950.68", "0.00", "0.00" },
                { MakeDate(2022, 1, 1), "5199.43", "5199.43", "24800.57", "61150.11", "0.00", "0.00" },
                { MakeDate(2022, 7, 1), "3638.85", "0.00", "0.00", "61150.11", "3638.85", "0.00" },
            },
            { "61150.11", "3638.85", "0.00", "14788.96" } },
    };
    // Each case is traced by name, so a failing row shows which options produced it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLedger(ComputeLedger(kWorkedEntries, kWorkedEnd, c.options), c.postings, c.totals);
    }
}

// 3.65 % a year over 365 days is 1 fen a day on 100 yuan.
const LedgerOptions kFenADay = YearRate(3.65L);

// Under kFenADay, interest is principal / 10000 per day. In the first case, 10000 for the 59 days
// to 2021-03-01 posts 59.00. Then 17500.50 for 61 days posts 1.75005 × 61 = 106.75. The two
// advances of 2021-03-01 fold into one posting.
TEST(ComputeLedger, EntriesAndOrders)
{
    // In the overpayment case, 12000 pays 31.00 of interest and 10000 of principal, leaving a
    // credit of 1969.00. The advance of 1000 is met from that credit, leaving 969.00, and no
    // interest accrues while principal is zero. The advance of 5000 then nets to 4031.00, which
    // earns 12.09 over 30 days.
    const struct {
        const char* name;
        // Entries may come in any order. The ledger orders them by date, as the same-date cases
        // show.
        std::vector<LedgerEntry> entries;
        Date end;
        LedgerOptions options;
        std::vector<PostingRow> postings;
        Totals totals;
    } cases[] = {
        { "several advances",
            {
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
                { MakeDate(2021, 3, 1), kAdvance, 5000 },
                { MakeDate(2021, 3, 1), kAdvance, 2500.5L },
            },
            MakeDate(2021, 5, 1), kFenADay,
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
                { MakeDate(2021, 3, 1), "59.00", "0.00", "0.00", "17500.50", "59.00", "0.00" },
                { MakeDate(2021, 5, 1), "106.75", "0.00", "0.00", "17500.50", "165.75", "0.00" },
            },
            { "17500.50", "165.75", "0.00", "165.75" } },
        // The credit of an overpayment earns nothing and goes to the next advance.
        { "an overpayment, then advances that use the credit",
            {
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
                { MakeDate(2021, 2, 1), kRepayment, 12000 },
                { MakeDate(2021, 3, 1), kAdvance, 1000 },
                { MakeDate(2021, 4, 1), kAdvance, 5000 },
            },
            MakeDate(2021, 5, 1), kFenADay,
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
                { MakeDate(2021, 2, 1), "31.00", "31.00", "10000.00", "0.00", "0.00", "1969.00" },
                { MakeDate(2021, 3, 1), "0.00", "0.00", "0.00", "0.00", "0.00", "969.00" },
                { MakeDate(2021, 4, 1), "0.00", "0.00", "0.00", "4031.00", "0.00", "0.00" },
                { MakeDate(2021, 5, 1), "12.09", "0.00", "0.00", "4031.00", "12.09", "0.00" },
            },
            { "4031.00", "12.09", "0.00", "43.09" } },
        { "a repayment below the unpaid interest, interest first",
            {
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
                { MakeDate(2021, 2, 1), kRepayment, 20 },
                { MakeDate(2021, 3, 1), kRepayment, 100 },
            },
            MakeDate(2021, 3, 1), kFenADay,
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
                { MakeDate(2021, 2, 1), "31.00", "20.00", "0.00", "10000.00", "11.00", "0.00" },
                { MakeDate(2021, 3, 1), "28.00", "39.00", "61.00", "9939.00", "0.00", "0.00" },
            },
            { "9939.00", "0.00", "0.00", "59.00" } },
        { "a repayment above the principal, principal first",
            {
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
                { MakeDate(2021, 2, 1), kRepayment, 10020 },
            },
            MakeDate(2021, 3, 1), PrincipalFirst(kFenADay),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
                { MakeDate(2021, 2, 1), "31.00", "20.00", "10000.00", "0.00", "11.00", "0.00" },
                { MakeDate(2021, 3, 1), "0.00", "0.00", "0.00", "0.00", "11.00", "0.00" },
            },
            { "0.00", "11.00", "0.00", "31.00" } },
        // Given in this order, the repayment meets the day's advance; given the other way,
        // it pays the old debt in full and leaves a credit that the advance uses.
        { "an advance, then a repayment of the same date, principal first",
            {
                { MakeDate(2021, 2, 1), kAdvance, 3000 },
                { MakeDate(2021, 2, 1), kRepayment, 11000 },
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
            },
            MakeDate(2021, 3, 1), PrincipalFirst(kFenADay),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
                { MakeDate(2021, 2, 1), "31.00", "0.00", "11000.00", "2000.00", "31.00", "0.00" },
                { MakeDate(2021, 3, 1), "5.60", "0.00", "0.00", "2000.00", "36.60", "0.00" },
            },
            { "2000.00", "36.60", "0.00", "36.60" } },
        { "a repayment, then an advance of the same date, principal first",
            {
                { MakeDate(2021, 2, 1), kRepayment, 11000 },
                { MakeDate(2021, 2, 1), kAdvance, 3000 },
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
            },
            MakeDate(2021, 3, 1), PrincipalFirst(kFenADay),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
                { MakeDate(2021, 2, 1), "31.00", "31.00", "10000.00", "2031.00", "0.00", "0.00" },
                { MakeDate(2021, 3, 1), "5.69", "0.00", "0.00", "2031.00", "5.69", "0.00" },
            },
            { "2031.00", "5.69", "0.00", "36.69" } },
        { "the end on the only entry date",
            {
                { MakeDate(2021, 1, 1), kAdvance, 10000 },
            },
            MakeDate(2021, 1, 1), kFenADay,
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10000.00", "0.00", "0.00" },
            },
            { "10000.00", "0.00", "0.00", "0.00" } },
        // 5 per ten thousand a day is 0.005 on 10 yuan and 0.015 on 30: halves in decimal,
        // a little off them in binary.
        { "half a fen rounds up",
            {
                { MakeDate(2021, 1, 1), kAdvance, 10 },
                { MakeDate(2021, 1, 2), kAdvance, 20 },
            },
            MakeDate(2021, 1, 3), DayRate(5),
            {
                { MakeDate(2021, 1, 1), "0.00", "0.00", "0.00", "10.00", "0.00", "0.00" },
                { MakeDate(2021, 1, 2), "0.01", "0.00", "0.00", "30.00", "0.01", "0.00" },
                { MakeDate(2021, 1, 3), "0.02", "0.00", "0.00", "30.00", "0.03", "0.00" },
            },
            { "30.00", "0.03", "0.00", "0.03" } },
    };
    // In the same-date cases, entries are ordered by date but keep their given order within a
    // date. With the advance first, 13000 less 11000 leaves 2000, and the 31.00 of interest stays
    // unpaid. With the repayment first, it clears 10000 and 31.00 and leaves a credit of 969.00,
    // so the advance nets to 2031.00. In the half-fen case, 0.005 and 0.015 must round to 0.01 and
    // 0.02.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLedger(ComputeLedger(c.entries, c.end, c.options), c.postings, c.totals);
    }
}

// One advance of 100000 and nothing else: the interest posted at the end, and what is
// owed then.
TEST(ComputeLedger, RatesAndTheCap)
{
    // Here both the contract and the filing come before 2020-08-20, so the 24 % cap holds on every
    // day.
    const Date before = MakeDate(2019, 1, 1), filedBefore = MakeDate(2020, 6, 1);
    const Date after = MakeDate(2021, 1, 1); // one-year LPR 3.85 %, cap 15.4 %
    // The ledger rounds at posting dates, not at each rate change. Across 2019-08-20 the pieces
    // are 226.438 + 139.726 = 366.164, which posts 366.16, while rounded pieces would give 366.17.
    // For a contract before 2020-08-20 filed after, 24000 × 19 / 365 + 15400 × 12 / 365 = 1755.62.
    // A daily rate of 10 would be 3100.00 over 31 days; capped at 24 % it is 24000 × 31 / 365 =
    // 2038.36, even with 360 days set.
    const struct {
        const char* name;
        Date start, end;
        LedgerOptions options;
        const char* interest;
    } cases[] = {
        // 100000 x 36 / 100 / 360 = 100 a day.
        { "a yearly rate over 360 days", MakeDate(2021, 1, 1), MakeDate(2021, 1, 31), YearRate(36, 360),
            "3000.00" },
        // 19 days at the benchmark 4.35 %, 12 at the LPR 4.25 %.
        { "the LPR floating across 2019-08-20", MakeDate(2019, 8, 1), MakeDate(2019, 9, 1), Lpr({}),
            "366.16" },
        { "the LPR over 360 days", MakeDate(2019, 8, 1), MakeDate(2019, 9, 1), Lpr({}, 360), "371.25" },
        // 31 days at 5.4 % (the benchmark of 2008-12-23, one to three years), 1.5 times.
        { "the LPR fixed at a benchmark date, another tier", MakeDate(2021, 1, 1), MakeDate(2021, 2, 1),
            Lpr({ .multiplier = 1.5L,
                .fixedAt = MakeDate(2009, 1, 1),
                .benchmarkTier = RateTier::UpTo3Years }),
            "687.95" },
        { "contract and filing before 2020-08-20: 24% on every day", MakeDate(2020, 8, 1),
            MakeDate(2020, 9, 1), Capped(YearRate(36), before, filedBefore), "2038.36" },
        // 19 days at 24 %, 12 at 15.4 %.
        { "contract before 2020-08-20, filed after", MakeDate(2020, 8, 1), MakeDate(2020, 9, 1),
            Capped(YearRate(36), MakeDate(2020, 8, 19), after), "1755.62" },
        { "contract on 2020-08-20: the LPR cap on every day", MakeDate(2020, 8, 1), MakeDate(2020, 9, 1),
            Capped(YearRate(36), MakeDate(2020, 8, 20), after), "1307.95" },
        { "contract before, filed after, every day after 2020-08-20", MakeDate(2021, 1, 1),
            MakeDate(2021, 2, 1), Capped(YearRate(36), before, after), "1307.95" },
        { "contract before, filed after, every day before 2020-08-20", MakeDate(2020, 1, 1),
            MakeDate(2020, 2, 1), Capped(YearRate(36), before, after), "2038.36" },
        // 10 per ten thousand a day is 36.5 % a year; the cap of a daily rate is over 365 days.
        { "a daily rate under the 24% cap", MakeDate(2020, 1, 1), MakeDate(2020, 2, 1),
            Capped(DayRate(10), before, filedBefore), "2038.36" },
        { "a daily rate under the cap, 360 days set", MakeDate(2020, 1, 1), MakeDate(2020, 2, 1),
            Capped({ .rateKind = LedgerRateKind::DayRate, .rate = 10, .yearDays = 360 }, before, filedBefore),
            "2038.36" },
        // 19 days at 4 x 3.85 % = the cap, then 12 at 4 x 3.80 %, below it.
        { "the floating LPR falling under the cap", MakeDate(2021, 12, 1), MakeDate(2022, 1, 1),
            Capped(Lpr({ .multiplier = 4 }), after, after), "1301.37" },
    };
    // Each case lends 100000 on its start date and nothing else.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A single advance yields exactly an opening posting and an end posting. The end posting's
        // interest therefore equals the total charged.
        const LedgerEntry entries[] = { { c.start, kAdvance, 100000 } };
        const LedgerResult result = ComputeLedger(entries, c.end, c.options);
        // This is an ASSERT because back() needs a posting to exist.
        ASSERT_EQ(result.postings.size(), 2u);
        EXPECT_EQ(FormatFixed2(result.postings.back().interestPosted), c.interest);
        EXPECT_EQ(FormatFixed2(result.interestCharged), c.interest);
        EXPECT_EQ(FormatFixed2(result.principal), "100000.00");
    }
}

// A single advance over the LPR's whole history charges what the "LPR利息" tab charges,
// however the entries split the period.
TEST(ComputeLedger, ChargesTheLprTabsRates)
{
    // The period runs from the first day the table covers, so every rate in the LPR history is
    // used.
    const Date start = MakeDate(1991, 4, 21), end = MakeDate(2026, 12, 31);
    for (const LprTerm term : { LprTerm::OneYear, LprTerm::OverFiveYears }) {
        SCOPED_TRACE(std::string(LprTermName(term)));
        const LprOptions lpr { .term = term, .multiplier = 1.5L };
        // The added publication is passed to both calculations, so both read the same extended
        // table.
        const LprPublication added[] = { { MakeDate(2026, 12, 21), 2.5L, 3.0L } };
        // The tab's total is the reference figure, compared to the fen.
        const std::string tab = FormatFixed2(LprInterest(1000000, start, end, lpr, added).total);
        const LedgerEntry one[] = { { start, kAdvance, 1000000 } };
        EXPECT_EQ(FormatFixed2(ComputeLedger(one, end, Lpr(lpr), added).interestCharged), tab);
    }
}

// Each bad input must throw std::invalid_argument carrying exactly the listed message. Any other
// exception type escapes the catch and fails the test. A call that returns without a throw is
// reported by ADD_FAILURE. The repayment-first cases show that the check runs after ordering by
// date. They also show that an advance listed after a repayment on the same first date does not
// rescue it. Zero, negative and NaN amounts share one message.
TEST(ComputeLedger, RefusesWithAReason)
{
    // A valid first advance is reused, so only the second entry or the options are at fault.
    const LedgerEntry lent[] = { { MakeDate(2021, 1, 1), kAdvance, 100 } };
    const struct {
        const char* name;
        std::vector<LedgerEntry> entries;
        Date end;
        LedgerOptions options;
        const char* reason;
    } cases[] = {
        { "no entry", {}, kWorkedEnd, {}, "没有借款或还款记录" },
        { "a repayment first",
            { { MakeDate(2021, 2, 1), kAdvance, 100 }, { MakeDate(2021, 1, 1), kRepayment, 100 } },
            kWorkedEnd, {}, "最早的一笔应为借款，2021年1月1日的一笔是还款" },
        { "a repayment given first on the first date",
            { { MakeDate(2021, 1, 1), kRepayment, 100 }, { MakeDate(2021, 1, 1), kAdvance, 100 } },
            kWorkedEnd, {}, "最早的一笔应为借款，2021年1月1日的一笔是还款" },
        { "an amount of 0", { { MakeDate(2021, 1, 1), kAdvance, 0 } }, kWorkedEnd, {},
            "2021年1月1日的借款金额应大于0" },
        { "a negative amount", { lent[0], { MakeDate(2021, 3, 1), kRepayment, -5 } }, kWorkedEnd, {},
            "2021年3月1日的还款金额应大于0" },
        { "an amount that is not a number",
            { lent[0], { MakeDate(2021, 3, 1), kRepayment, std::numeric_limits<long double>::quiet_NaN() } },
            kWorkedEnd, {}, "2021年3月1日的还款金额应大于0" },
        { "an entry after the end", { lent[0], { MakeDate(2022, 7, 2), kRepayment, 5 } }, kWorkedEnd, {},
            "2022年7月2日的还款晚于计算截止日2022年7月1日" },
        { "an end that is no date", { lent[0] }, MakeDate(2021, 2, 29), {}, "计算截止日不是真实的日期" },
        { "an entry date that is no date", { lent[0], { MakeDate(2021, 2, 29), kRepayment, 5 } }, kWorkedEnd,
            {}, "有一笔还款的日期不是真实的日期" },
        { "a negative yearly rate", { lent[0] }, kWorkedEnd, YearRate(-0.01L), "利率不能为负数" },
        { "a negative daily rate", { lent[0] }, kWorkedEnd, DayRate(-1), "利率不能为负数" },
        { "364 days a year", { lent[0] }, kWorkedEnd, YearRate(12, 364), "一年的天数应为365或360" },
        { "364 days a year under the LPR", { lent[0] }, kWorkedEnd, Lpr({}, 364), "一年的天数应为365或360" },
        { "a charged day before 1991-04-21 under the LPR", { { MakeDate(1991, 4, 20), kAdvance, 100 } },
            MakeDate(1991, 5, 1), Lpr({}),
            "1991年4月21日以前没有贷款利率，1991年4月20日起的利息无法按LPR计算" },
        { "the LPR fixed before 1991-04-21", { lent[0] }, kWorkedEnd,
            Lpr({ .fixedAt = MakeDate(1991, 4, 20) }), "固定利率的日期早于1991年4月21日，此前没有贷款利率" },
        { "a multiplier of 0", { lent[0] }, kWorkedEnd, Lpr({ .multiplier = 0 }), "LPR的倍数应大于0" },
        { "filed before the contract", { lent[0] }, kWorkedEnd,
            Capped(YearRate(12), MakeDate(2021, 1, 1), MakeDate(2020, 12, 31)), "起诉日早于合同成立日" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is discarded; only whether and how the call throws matters.
            ComputeLedger(c.entries, c.end, c.options);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.reason);
        }
    }
}

// Before 1991-04-21 the LPR has nothing to charge, but a ledger that ends on its first
// day charges no day at all; a yearly rate needs no table.
TEST(ComputeLedger, DaysBefore1991OnlyWhereNoRateIsNeeded)
{
    // 36500 at 10 % over 365 days is 10.00 a day.
    const LedgerEntry old[] = { { MakeDate(1990, 1, 1), kAdvance, 36500 } };
    // The end equals the start, so no day is charged and the LPR table is never consulted.
    EXPECT_EQ(FormatFixed2(ComputeLedger(old, MakeDate(1990, 1, 1), Lpr({})).interestCharged), "0.00");
    // Ten days at 10.00 give 100.00, because a yearly rate needs no date before 1991-04-21 to be
    // covered.
    EXPECT_EQ(
        FormatFixed2(ComputeLedger(old, MakeDate(1990, 1, 11), YearRate(10)).interestCharged), "100.00");
}

} // namespace
} // namespace quilvar
