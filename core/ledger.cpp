// SPDX-License-Identifier: Apache-2.0
#include "core/ledger.h"

#include "core/number_text.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace quilvar {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64 || QUILVAR_X87_ROUTINES,
    "ledger arithmetic needs x87 extended precision");

using Day = std::chrono::sys_days;

// The day the private-lending cap moved from 24 % to four times the one-year LPR.
constexpr Date kLprCapDay = MakeDate(2020, 8, 20);
constexpr long double kOldCapPercent = 24;
constexpr long double kLprCapMultiplier = 4;

// A rate per day in force from its day until the next step's.
struct RateStep {
    Day from;
    long double perDay;
};

std::string_view KindName(LedgerEntryKind kind)
{
    return kind == LedgerEntryKind::Advance ? "借款" : "还款";
}

[[noreturn]] void Refuse(const std::string& reason)
{
    throw std::invalid_argument(reason);
}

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
    std::ranges::stable_sort(sorted, std::ranges::less {}, &LedgerEntry::date);
    if (sorted.front().kind != LedgerEntryKind::Advance)
        Refuse("最早的一笔应为借款，" + ChineseDateText(sorted.front().date) + "的一笔是还款");
    return sorted;
}

// The rule's own rate for every charged day, first to the day before end. Under the LPR
// the tab's own calculation gives the periods and their rates; it runs on 1 yuan, since
// only the rates are taken from it.
std::vector<RateStep> RuleSteps(
    Day first, Day end, const LedgerOptions& options, std::span<const LprPublication> added)
{
    switch (options.rateKind) {
    case LedgerRateKind::YearRate:
        return { { first, options.rate / 100 / options.yearDays } };
    case LedgerRateKind::DayRate:
        return { { first, options.rate / 10000 } };
    case LedgerRateKind::Lpr:
        break;
    }
    if (first < end && Date { first } < kFirstBenchmarkDay)
        Refuse("1991年4月21日以前没有贷款利率，" + ChineseDateText(Date { first }) + "起的利息无法按LPR计算");
    LprOptions lpr = options.lpr;
    lpr.yearDays = options.yearDays;
    lpr.countEndDay = false;
    const LprInterestResult periods = LprInterest(1, Date { first }, Date { end }, lpr, added);
    std::vector<RateStep> steps;
    steps.reserve(periods.periods.size());
    for (const RatePeriod& period : periods.periods)
        steps.push_back({ Day { period.first }, period.rate / 100 / options.yearDays });
    return steps;
}

long double FourTimesOneYearLpr(Date day, std::span<const LprPublication> added)
{
    const LprOptions fixed { .term = LprTerm::OneYear, .multiplier = kLprCapMultiplier, .fixedAt = day };
    return LprInterest(1, day, AddDays(day, 1), fixed, added).periods.front().rate;
}

// The cap per day from the first charged day on; empty without a cap.
std::vector<RateStep> CapSteps(Day first, const LedgerOptions& options, std::span<const LprPublication> added)
{
    if (!options.cap)
        return {};
    // A daily rate is capped as the same yearly rate over 365 days.
    const long double yearDays = options.rateKind == LedgerRateKind::DayRate ? 365 : options.yearDays;
    const LendingCap& cap = *options.cap;
    if (cap.contractDate >= kLprCapDay)
        return { { first, FourTimesOneYearLpr(cap.contractDate, added) / 100 / yearDays } };
    std::vector<RateStep> steps { { first, kOldCapPercent / 100 / yearDays } };
    if (cap.filingDate >= kLprCapDay) {
        const RateStep fromLprCap { Day { kLprCapDay },
            FourTimesOneYearLpr(cap.filingDate, added) / 100 / yearDays };
        if (fromLprCap.from <= first)
            steps.front().perDay = fromLprCap.perDay;
        else
            steps.push_back(fromLprCap);
    }
    return steps;
}

// The lower of the two rates on every day, changing wherever either changes.
std::vector<RateStep> LowerOf(const std::vector<RateStep>& rule, const std::vector<RateStep>& cap)
{
    if (cap.empty() || rule.empty())
        return rule;
    std::vector<RateStep> steps;
    steps.reserve(rule.size() + cap.size());
    std::size_t r = 0, c = 0;
    while (r < rule.size() || c < cap.size()) {
        Day from;
        if (c == cap.size() || (r < rule.size() && rule[r].from <= cap[c].from))
            from = rule[r].from;
        else
            from = cap[c].from;
        while (r < rule.size() && rule[r].from <= from)
            ++r;
        while (c < cap.size() && cap[c].from <= from)
            ++c;
        // Both lists start on the first charged day, so each has a step in force.
        steps.push_back({ from, std::min(rule[r - 1].perDay, cap[c - 1].perDay) });
    }
    return steps;
}

// Charges a principal day by day over [from, to), walking the steps forward.
class InterestRun {
public:
    explicit InterestRun(std::vector<RateStep> steps)
        : steps_(std::move(steps))
    {
    }

    long double Charge(long double principal, Day from, Day to)
    {
        long double interest = 0;
        while (from < to) {
            while (next_ < steps_.size() && steps_[next_].from <= from)
                ++next_;
            const Day until = next_ < steps_.size() ? std::min(to, steps_[next_].from) : to;
            interest
                += principal * steps_[next_ - 1].perDay * static_cast<long double>((until - from).count());
            from = until;
        }
        return interest;
    }

private:
    std::vector<RateStep> steps_;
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
    const long double paid = std::min(owed, left);
    owed -= paid;
    left -= paid;
    return paid;
}

} // namespace

LedgerResult ComputeLedger(std::span<const LedgerEntry> entries, Date end, const LedgerOptions& options,
    std::span<const LprPublication> added)
{
    CheckInput(entries, end, options);
    const std::vector<LedgerEntry> sorted = InDateOrder(entries);
    const Day first { sorted.front().date };
    InterestRun run(LowerOf(RuleSteps(first, Day { end }, options, added), CapSteps(first, options, added)));

    LedgerResult result { {}, 0, 0, 0, 0 };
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
        for (; entry != sorted.end() && entry->date == posting.date; ++entry) {
            long double left = entry->amount;
            if (entry->kind == LedgerEntryKind::Advance) {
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
            result.credit += left;
        }
        posting.principal = result.principal;
        posting.unpaidInterest = result.unpaidInterest;
        posting.credit = result.credit;
    }
    if (Day { end } > last) {
        LedgerPosting& posting = post(end);
        posting.principal = result.principal;
        posting.unpaidInterest = result.unpaidInterest;
        posting.credit = result.credit;
    }
    return result;
}

} // namespace quilvar
