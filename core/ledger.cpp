// SPDX-License-Identifier: Apache-2.0
#include "core/ledger.h"

#include "core/ledger_rates.h"
#include "core/number_text.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace quilvar {
namespace {

// Passes when long double has a 64-bit significand or when QUILVAR_X87_ROUTINES is nonzero.
static_assert(std::numeric_limits<long double>::digits == 64 || QUILVAR_X87_ROUTINES,
    "ledger arithmetic needs x87 extended precision");

using Day = std::chrono::sys_days;

// Any kind other than Advance is named as a repayment in the messages.
std::string_view KindName(LedgerEntryKind kind)
{
    return kind == LedgerEntryKind::Advance ? "借款" : "还款";
}

// Every refusal throws std::invalid_argument, and its what() carries the message for the user.
[[noreturn]] void Refuse(const std::string& reason)
{
    throw std::invalid_argument(reason);
}

// Checks run in a fixed order and the first failure throws. The !(x > 0) and !(x >= 0) forms also
// refuse a NaN amount, multiplier or rate; the rate itself is not checked under LPR, where LPR
// supplies it.
void CheckInput(std::span<const LedgerEntry> entries, Date end, const LedgerOptions& options)
{
    if (entries.empty())
        Refuse("没有借款或还款记录");
    if (!end.ok())
        Refuse("计算截止日不是真实的日期");
    for (const LedgerEntry& entry : entries) {
        if (!entry.date.ok())
            Refuse("有一笔" + std::string(KindName(entry.kind)) + "的日期不是真实的日期");
        const auto name
            = [&] { return ChineseDateText(entry.date) + "的" + std::string(KindName(entry.kind)); };
        if (!(entry.amount > 0))
            Refuse(name() + "金额应大于0");
        if (entry.date > end)
            Refuse(name() + "晚于计算截止日" + ChineseDateText(end));
    }
    if (options.yearDays != 365 && options.yearDays != 360)
        Refuse("一年的天数应为365或360");
    if (options.rateKind != LedgerRateKind::Lpr && !(options.rate >= 0))
        Refuse("利率不能为负数");
    if (options.rateKind == LedgerRateKind::Lpr) {
        if (!(options.lpr.multiplier > 0))
            Refuse("LPR的倍数应大于0");
        if (options.lpr.fixedAt && (!options.lpr.fixedAt->ok() || *options.lpr.fixedAt < kFirstBenchmarkDay))
            Refuse("固定利率的日期早于1991年4月21日，此前没有贷款利率");
    }
    if (options.cap) {
        if (!options.cap->contractDate.ok() || !options.cap->filingDate.ok())
            Refuse("合同成立日或起诉日不是真实的日期");
        if (options.cap->filingDate < options.cap->contractDate)
            Refuse("起诉日早于合同成立日");
    }
}

// The entries by date, those of one date in the order given.
std::vector<LedgerEntry> InDateOrder(std::span<const LedgerEntry> entries)
{
    std::vector<LedgerEntry> sorted(entries.begin(), entries.end());
    // Stable by date, so on the first date a repayment listed before an advance stays first and is
    // refused below.
    std::ranges::stable_sort(sorted, std::ranges::less {}, &LedgerEntry::date);
    if (sorted.front().kind != LedgerEntryKind::Advance)
        Refuse("最早的一笔应为借款，" + ChineseDateText(sorted.front().date) + "的一笔是还款");
    return sorted;
}

// Charges a principal day by day over [from, to), walking the steps forward.
class InterestRun {
public:
    explicit InterestRun(std::vector<LedgerRateStep> steps)
        : steps_(std::move(steps))
    {
    }

    // next_ persists between calls, so calls must come with nondecreasing from; the first step
    // must start no later than the first from so that steps_[next_ - 1] exists. With principal
    // 10000 over days 0 to 10, 0.0001 a day and a step to 0.0002 at day 4, the charge is 4 + 12 =
    // 16.
    long double Charge(long double principal, Day from, Day to)
    {
        long double interest = 0;
        while (from < to) {
            while (next_ < steps_.size() && Day { steps_[next_].from } <= from)
                ++next_;
            const Day until = next_ < steps_.size() ? std::min(to, Day { steps_[next_].from }) : to;
            interest
                += principal * steps_[next_ - 1].perDay * static_cast<long double>((until - from).count());
            from = until;
        }
        return interest;
    }

private:
    std::vector<LedgerRateStep> steps_;
    // Index of the first step not yet in force at the last charged day.
    std::size_t next_ = 0;
};

// Half a fen and above rounds up, decided on the decimal digits, not the binary value.
long double RoundToFen(long double value)
{
    return ParseDecimalExtended(FormatFixed2(value));
}

// Takes up to what is owed out of what is left of a payment.
long double PayOff(long double& owed, long double& left)
{
    // Owing 300 with 500 left pays 300 and leaves owed 0 and left 200; an empty payment pays
    // nothing.
    const long double paid = std::min(owed, left);
    owed -= paid;
    left -= paid;
    return paid;
}

} // namespace

// One posting per distinct entry date, plus one at end when end is later. Interest is charged on
// principal alone, so unpaid interest never earns interest, and each charge is rounded to fen
// before it is posted.
LedgerResult ComputeLedger(std::span<const LedgerEntry> entries, Date end, const LedgerOptions& options,
    std::span<const LprPublication> added)
{
    CheckInput(entries, end, options);
    const std::vector<LedgerEntry> sorted = InDateOrder(entries);
    const Day first { sorted.front().date };
    // Rate steps run from the first entry's date, where charging starts.
    InterestRun run(LedgerRateSteps(Date { first }, end, options, added));

    LedgerResult result { {}, 0, 0, 0, 0 };
    // Room for every posting up front; the posting reference is used only until the next post, and
    // no push happens in between.
    result.postings.reserve(sorted.size() + 1);
    Day last = first;
    const auto post = [&](Date date) -> LedgerPosting& {
        const long double posted = RoundToFen(run.Charge(result.principal, last, Day { date }));
        last = Day { date };
        result.unpaidInterest += posted;
        result.interestCharged += posted;
        result.postings.push_back({ date, posted, 0, 0, 0, 0, 0 });
        return result.postings.back();
    };

    for (auto entry = sorted.begin(); entry != sorted.end();) {
        LedgerPosting& posting = post(entry->date);
        // All entries of one date share the posting made for that date, in their sorted order.
        for (; entry != sorted.end() && entry->date == posting.date; ++entry) {
            long double left = entry->amount;
            if (entry->kind == LedgerEntryKind::Advance) {
                // An advance first absorbs any credit left by an overpayment: with 200 in credit,
                // an advance of 1000 adds 800 to principal.
                PayOff(result.credit, left);
                result.principal += left;
                continue;
            }
            if (options.order == RepaymentOrder::InterestFirst) {
                posting.paidToInterest += PayOff(result.unpaidInterest, left);
                posting.paidToPrincipal += PayOff(result.principal, left);
            } else {
                posting.paidToPrincipal += PayOff(result.principal, left);
                posting.paidToInterest += PayOff(result.unpaidInterest, left);
            }
            // What is left after interest and principal becomes credit against later advances.
            result.credit += left;
        }
        // The balances after the last entry of that date.
        posting.principal = result.principal;
        posting.unpaidInterest = result.unpaidInterest;
        posting.credit = result.credit;
    }
    // An entry on the end date already posted interest up to end, so no closing posting is added.
    if (Day { end } > last) {
        LedgerPosting& posting = post(end);
        posting.principal = result.principal;
        posting.unpaidInterest = result.unpaidInterest;
        posting.credit = result.credit;
    }
    return result;
}

} // namespace quilvar
