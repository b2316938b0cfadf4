// SPDX-License-Identifier: Apache-2.0
// Interest at "the same-period loan rate" as courts read it today.
//
// A day before 2019-08-20 is charged at the People's Bank of China benchmark rate of the
// day (all 40 adjustments, in one tier for the whole period); from 2019-08-20 on, at the
// one-year or over-five-year loan prime rate of the latest publication on or before it.
// Publications newer than the built-in table come from the user's file "lpr" in the
// settings directory, which the settings layer reads.
//
// The calculation walks the days on which a rate changes, not the days themselves, so a
// period of decades costs no more than its hundred or so changes. Everything runs in x87
// extended precision; only the texts of the "LPR利息" tab (core/lpr_tab.h) round.
#pragma once

#include "core/benchmark_rates.h"
#include "core/calendar.h"

#include <optional>
#include <span>
#include <vector>

namespace quilvar {

enum class LprTerm { OneYear, OverFiveYears };

// The day the private-lending provisions as amended in 2020 took effect (Arts. 25 and 31):
// from it interest is capped at four times the one-year LPR, before it at 24% a year.
inline constexpr Date kPrivateLendingRuleDay = MakeDate(2020, 8, 20);

struct LprPublication {
    Date date;
    long double oneYear;
    long double overFiveYears;
}; // per cent a year

struct LprOptions {
    LprTerm term = LprTerm::OneYear;
    long double multiplier = 1;
    std::optional<Date> fixedAt {}; // empty: floating
    std::optional<RateTier> benchmarkTier {}; // empty: the tier matching the term
    int yearDays = 365; // 365 or 360
    bool countEndDay = false;
};

// Consecutive charged days at the same rate from the same table. rate is baseRate times
// the multiplier; amount is unrounded.
struct RatePeriod {
    Date first, last;
    int days;
    long double baseRate, rate;
    bool benchmark;
    long double amount;
};

struct LprInterestResult {
    std::vector<RatePeriod> periods; // in date order; none when no day is charged
    long double total; // the sum of the unrounded period amounts
};

// Each day is charged amount x rate x multiplier / 100 / yearDays. The start day is charged,
// the end day only with countEndDay. Days after the latest publication known are charged
// at it. Publications in added join the built-in ones; one dated like a built-in one
// replaces it, and of two added on the same date the later counts.
// Throws std::invalid_argument: start after end, a charged day or the fixed date before 1991-04-21,
// multiplier not above 0, year days other than 365 and 360.
LprInterestResult LprInterest(long double amount, Date start, Date end, const LprOptions& options,
    std::span<const LprPublication> added = {});

// Every publication from 2019-08-20 to 2026-11-20, in date order.
std::span<const LprPublication> BuiltInLprTable();

// The benchmark tier that matches a term, as the tier of the days before 2019-08-20 when
// no other is chosen: up to one year for the one-year LPR, over five years for the other.
RateTier LprMatchingTier(LprTerm term);

} // namespace quilvar
