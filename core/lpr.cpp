// SPDX-License-Identifier: Apache-2.0
// Interest at the benchmark rates up to 2019-08-19 and at the LPR from 2019-08-20.
#include "core/lpr.h"

#include "core/tables/lpr_publications.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace quilvar {
namespace {

// Stops the build wherever long double lacks a 64-bit significand, because every period amount and
// total below is summed unrounded in long double.
static_assert(
    std::numeric_limits<long double>::digits == 64, "interest arithmetic needs x87 extended precision");

using Day = std::chrono::sys_days;
using std::chrono::days;

// Copies each row of the published table into an LprPublication at compile time. The static_assert
// after it ties the first row to kFirstLprDay, so any day on or after that day has a publication
// on or before it, which ChargeLprDays and RateInForceOn rely on.
constexpr auto kLprPublications = [] {
    std::array<LprPublication, std::size(tables::kLprPublications)> publications {};
    std::ranges::transform(
        tables::kLprPublications, publications.begin(), [](const tables::PublishedLpr& row) {
            return LprPublication { row.date, row.oneYear, row.overFiveYears };
        });
    return publications;
}();
static_assert(kLprPublications[0].date == kFirstLprDay);

long double RateOf(const LprPublication& publication, LprTerm term)
{
    return term == LprTerm::OneYear ? publication.oneYear : publication.overFiveYears;
}

// The built-in table with the added publications in their places.
std::vector<LprPublication> TableWith(std::span<const LprPublication> added)
{
    std::vector<LprPublication> table(std::begin(kLprPublications), std::end(kLprPublications));
    table.reserve(table.size() + added.size());
    for (const LprPublication& publication : added) {
        // A binary search by date keeps the table sorted for the next search and for the lookups
        // later on. An added publication dated like a row already present overwrites it, so of two
        // added on one date the second one stays.
        const auto place
            = std::ranges::lower_bound(table, publication.date, std::ranges::less {}, &LprPublication::date);
        if (place != table.end() && place->date == publication.date)
            *place = publication;
        else
            table.insert(place, publication);
    }
    return table;
}

// The latest entry dated on or before the day; the caller makes sure there is one.
template <class Rows, class Projection> auto LatestOnOrBefore(const Rows& rows, Date day, Projection date)
{
    // upper_bound gives the first row dated after the day, and the row before it is the one in
    // force. With no row on or before the day, std::prev would step before begin.
    return std::prev(std::ranges::upper_bound(rows, day, std::ranges::less {}, date));
}

// Adds charged days to the periods, joining them to the last period when its rate and
// table are the same.
class PeriodChain {
public:
    explicit PeriodChain(std::vector<RatePeriod>& periods)
        : periods_(periods)
    {
    }

    // Calls must come in date order with adjacent ranges, because a match only moves the last day
    // of the previous period. For example, the last benchmark days and the first LPR days never
    // merge even at equal rates, because the benchmark flag differs.
    void Charge(Day from, Day to, long double baseRate, bool benchmark)
    {
        if (!periods_.empty() && periods_.back().benchmark == benchmark
            && periods_.back().baseRate == baseRate) {
            periods_.back().last = Date { to };
            return;
        }
        // days, rate and amount stay 0 here and are filled in by InterestWithTable once every
        // period is known.
        periods_.push_back({ Date { from }, Date { to }, 0, baseRate, 0, benchmark, 0 });
    }

private:
    std::vector<RatePeriod>& periods_;
};

void ChargeBenchmarkDays(PeriodChain& chain, Day first, Day last, RateTier tier)
{
    // Only days before the first LPR day are charged here. Each adjustment runs until the day
    // before the next one, and the last one runs until the day before the LPR starts.
    const Day lprStart { kFirstLprDay };
    if (first >= lprStart)
        return;
    const auto rows = AllBenchmarkAdjustments();
    const auto tierIndex = static_cast<std::size_t>(tier);
    // A row on or before first exists because InterestWithTable has already rejected a charged day
    // before the first benchmark day.
    for (auto row = LatestOnOrBefore(rows, Date { first }, &BenchmarkAdjustment::from); row != rows.end();
         ++row) {
        const Day from = std::max(first, Day { row->from });
        if (from > last)
            return;
        const Day next = std::next(row) != rows.end() ? Day { std::next(row)->from } : lprStart;
        chain.Charge(from, std::min(last, next - days { 1 }), row->rates[tierIndex], true);
    }
}

void ChargeLprDays(
    PeriodChain& chain, Day first, Day last, LprTerm term, std::span<const LprPublication> table)
{
    // A day after the newest publication falls into its period, because until becomes last when
    // there is no next row.
    const Day begin = std::max(first, Day { kFirstLprDay });
    if (begin > last)
        return;
    for (auto publication = LatestOnOrBefore(table, Date { begin }, &LprPublication::date);
         publication != table.end(); ++publication) {
        const Day from = std::max(begin, Day { publication->date });
        if (from > last)
            return;
        const auto next = std::next(publication);
        const Day until = next != table.end() ? std::min(last, Day { next->date } - days { 1 }) : last;
        chain.Charge(from, until, RateOf(*publication, term), false);
    }
}

// The rate in force on one day, for the fixed mode.
std::pair<long double, bool> RateInForceOn(
    Date day, LprTerm term, RateTier tier, std::span<const LprPublication> table)
{
    // The fixed mode uses the one row in force on fixedAt: a benchmark row before the first LPR
    // day, otherwise a publication at the chosen term.
    if (day < kFirstLprDay) {
        const auto row = LatestOnOrBefore(AllBenchmarkAdjustments(), day, &BenchmarkAdjustment::from);
        return { row->rates[static_cast<std::size_t>(tier)], true };
    }
    return { RateOf(*LatestOnOrBefore(table, day, &LprPublication::date), term), false };
}

LprInterestResult InterestWithTable(long double amount, Date start, Date end, const LprOptions& options,
    std::span<const LprPublication> table)
{
    if (start > end)
        throw std::invalid_argument("the start date is after the end date");
    const Day first { start };
    // The end day is left out unless countEndDay is set. With start 2020-01-01 and end 2020-01-02,
    // only 2020-01-01 is charged. When start equals end, first passes last, so the result is empty
    // with a total of 0, and the pre-1991 check below does not fire.
    const Day last = Day { end } - days { options.countEndDay ? 0 : 1 };
    if (first <= last && start < kFirstBenchmarkDay)
        throw std::invalid_argument("no rate is known before 1991-04-21");
    if (options.fixedAt && *options.fixedAt < kFirstBenchmarkDay)
        throw std::invalid_argument("no rate is known before 1991-04-21");
    if (!(options.multiplier > 0))
        throw std::invalid_argument("the multiplier must be above 0");
    if (options.yearDays != 365 && options.yearDays != 360)
        throw std::invalid_argument("a year has 365 or 360 days");

    LprInterestResult result { {}, 0 };
    if (first > last)
        return result;
    // The tier matters only for benchmark days, and it defaults to the one matching the term.
    const RateTier tier = options.benchmarkTier.value_or(LprMatchingTier(options.term));
    PeriodChain chain(result.periods);
    if (options.fixedAt) {
        const auto [rate, benchmark] = RateInForceOn(*options.fixedAt, options.term, tier, table);
        chain.Charge(first, last, rate, benchmark);
    } else {
        result.periods.reserve(16);
        ChargeBenchmarkDays(chain, first, last, tier);
        ChargeLprDays(chain, first, last, options.term, table);
    }

    // Days are counted with both ends included. For example, 100000 at 3.45, ×1 over 365 gives
    // about 9.452055 a day, and 30 days give about 283.5616; nothing is rounded.
    for (RatePeriod& period : result.periods) {
        period.days = DayDiff(period.first, period.last) + 1;
        period.rate = period.baseRate * options.multiplier;
        const long double perDay = amount * period.baseRate * options.multiplier / 100 / options.yearDays;
        period.amount = perDay * period.days;
        result.total += period.amount;
    }
    return result;
}

} // namespace

LprInterestResult LprInterest(long double amount, Date start, Date end, const LprOptions& options,
    std::span<const LprPublication> added)
{
    // Without added publications the built-in array is used as it is, and no merged vector is
    // built.
    if (added.empty())
        return InterestWithTable(amount, start, end, options, kLprPublications);
    return InterestWithTable(amount, start, end, options, TableWith(added));
}

std::span<const LprPublication> BuiltInLprTable()
{
    return kLprPublications;
}

RateTier LprMatchingTier(LprTerm term)
{
    return term == LprTerm::OneYear ? RateTier::UpTo1Year : RateTier::Over5Years;
}

} // namespace quilvar
