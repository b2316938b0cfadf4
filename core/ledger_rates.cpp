// SPDX-License-Identifier: Apache-2.0
#include "core/ledger_rates.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace quilvar {
namespace {

using Day = std::chrono::sys_days;

constexpr long double kOldCapPercent = 24;
constexpr long double kLprCapMultiplier = 4;

// The rule's own rate for every charged day, first to the day before end. Under the LPR
// the tab's own calculation gives the periods and their rates; it runs on 1 yuan, since
// only the rates are taken from it.
std::vector<LedgerRateStep> RuleSteps(
    Day first, Day end, const LedgerOptions& options, std::span<const LprPublication> added)
{
    switch (options.rateKind) {
    case LedgerRateKind::YearRate:
        return { { Date { first }, options.rate / 100 / options.yearDays, LedgerRateSource::Rule,
            options.rate, false } };
    case LedgerRateKind::DayRate:
        return { { Date { first }, options.rate / 10000, LedgerRateSource::Rule, options.rate, false } };
    case LedgerRateKind::Lpr:
        break;
    }
    if (first < end && Date { first } < kFirstBenchmarkDay)
        throw std::invalid_argument(
            "1991年4月21日以前没有贷款利率，" + ChineseDateText(Date { first }) + "起的利息无法按LPR计算");
    LprOptions lpr = options.lpr;
    lpr.yearDays = options.yearDays;
    lpr.countEndDay = false;
    const LprInterestResult periods = LprInterest(1, Date { first }, Date { end }, lpr, added);
    std::vector<LedgerRateStep> steps;
    steps.reserve(periods.periods.size());
    for (const RatePeriod& period : periods.periods)
        steps.push_back({ period.first, period.rate / 100 / options.yearDays, LedgerRateSource::Rule,
            period.baseRate, period.benchmark });
    return steps;
}

long double FourTimesOneYearLpr(Date day, std::span<const LprPublication> added)
{
    const LprOptions fixed { .term = LprTerm::OneYear, .multiplier = kLprCapMultiplier, .fixedAt = day };
    return LprInterest(1, day, AddDays(day, 1), fixed, added).periods.front().rate;
}

// The cap per day from the first charged day on; empty without a cap.
std::vector<LedgerRateStep> CapSteps(
    Day first, const LedgerOptions& options, std::span<const LprPublication> added)
{
    if (!options.cap)
        return {};
    // A daily rate is capped as the same yearly rate over 365 days.
    const long double yearDays = options.rateKind == LedgerRateKind::DayRate ? 365 : options.yearDays;
    const auto step = [&](Day from, long double percent) {
        return LedgerRateStep { Date { from }, percent / 100 / yearDays, LedgerRateSource::Cap, percent,
            false };
    };
    const LendingCap& cap = *options.cap;
    if (cap.contractDate >= kPrivateLendingRuleDay)
        return { step(first, FourTimesOneYearLpr(cap.contractDate, added)) };
    std::vector<LedgerRateStep> steps { step(first, kOldCapPercent) };
    if (cap.filingDate >= kPrivateLendingRuleDay) {
        const LedgerRateStep fromLprCap
            = step(Day { kPrivateLendingRuleDay }, FourTimesOneYearLpr(cap.filingDate, added));
        if (Day { fromLprCap.from } <= first)
            steps.front() = step(first, fromLprCap.rate);
        else
            steps.push_back(fromLprCap);
    }
    return steps;
}

// The lower of the two rates on every day, changing wherever either changes.
std::vector<LedgerRateStep> LowerOf(
    const std::vector<LedgerRateStep>& rule, const std::vector<LedgerRateStep>& cap)
{
    if (cap.empty() || rule.empty())
        return rule;
    std::vector<LedgerRateStep> steps;
    steps.reserve(rule.size() + cap.size());
    std::size_t r = 0, c = 0;
    while (r < rule.size() || c < cap.size()) {
        Day from;
        if (c == cap.size() || (r < rule.size() && Day { rule[r].from } <= Day { cap[c].from }))
            from = Day { rule[r].from };
        else
            from = Day { cap[c].from };
        while (r < rule.size() && Day { rule[r].from } <= from)
            ++r;
        while (c < cap.size() && Day { cap[c].from } <= from)
            ++c;
        // Both lists start on the first charged day, so each has a step in force.
        LedgerRateStep lower = cap[c - 1].perDay < rule[r - 1].perDay ? cap[c - 1] : rule[r - 1];
        lower.from = Date { from };
        steps.push_back(lower);
    }
    return steps;
}

} // namespace

std::vector<LedgerRateStep> LedgerRateSteps(
    Date first, Date end, const LedgerOptions& options, std::span<const LprPublication> added)
{
    return LowerOf(
        RuleSteps(Day { first }, Day { end }, options, added), CapSteps(Day { first }, options, added));
}

long double LendingCapPercent(const LendingCap& cap, Date day, std::span<const LprPublication> added)
{
    if (cap.contractDate >= kPrivateLendingRuleDay)
        return FourTimesOneYearLpr(cap.contractDate, added);
    if (cap.filingDate >= kPrivateLendingRuleDay && day >= kPrivateLendingRuleDay)
        return FourTimesOneYearLpr(cap.filingDate, added);
    return kOldCapPercent;
}

} // namespace quilvar
