// SPDX-License-Identifier: Apache-2.0
// The working day that the law moves a deadline on a day off to.
//
// Which days are off comes from the settings file's lists (core/day_kinds.h); a year whose
// days off [holiday] does not list at all is counted by its weekends alone, and the
// roll-over names such years so that the reader knows the answer may be early.
#pragma once

#include "core/calendar.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quilvar {

struct RollOver {
    Date workingDay; // the first working day after the deadline
    std::vector<int> unlistedYears; // from the deadline's year to the working day's, in order
};

// Nothing when the deadline is a working day, and when no working day follows before the
// end of the date range.
std::optional<RollOver> FindRollOver(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays);

} // namespace quilvar
