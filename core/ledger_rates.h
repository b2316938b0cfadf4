// SPDX-License-Identifier: Apache-2.0
// The daily rates of a ledger ("还款冲抵"): the rule's own rate (a fixed yearly or daily
// rate, or the LPR tab's rate of each day) and the private-lending cap, and the lower of
// the two on every day. The ledger charges with them; its tab and sheet name them.
#pragma once

#include "core/ledger_types.h"

#include <span>
#include <vector>

namespace quilvar {

enum class LedgerRateSource { Rule, Cap };

// A rate in force from its day until the next step's.
struct LedgerRateStep {
    Date from;
    long double perDay; // what a yuan of principal is charged a day
    LedgerRateSource source; // which of the two was the lower (the rule when they are equal)
    // Rule: the rate as the user sets it, per cent a year (YearRate; Lpr: the published rate
    // before the multiplier) or per ten thousand a day (DayRate). Cap: per cent a year.
    long double rate;
    bool benchmark; // Lpr rule: a benchmark rate of before 2019-08-20, not an LPR
};

// The steps for the days from first to the day before end, the first step on first. The
// inputs are those ComputeLedger accepts; first is the earliest entry's date.
std::vector<LedgerRateStep> LedgerRateSteps(
    Date first, Date end, const LedgerOptions& options, std::span<const LprPublication> added = {});

// The cap's yearly per cent in force on a day (24, or four times the one-year LPR of the
// contract or filing date).
long double LendingCapPercent(const LendingCap& cap, Date day, std::span<const LprPublication> added = {});

} // namespace quilvar
