// SPDX-License-Identifier: Apache-2.0
// The working day that the law moves a deadline on a day off to.
//
// Which days are off comes from the settings file's lists (core/day_kinds.h). A year whose
// days off [holiday] does not list at all is judged by the State Council's notices when
// the program holds that year's (core/holidays.h), else by its weekends alone; the
// roll-over names such years so that the reader knows where the answer comes from.
#pragma once

#include "core/calendar.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quilvar {

struct RollOver {
    Date workingDay; // the first working day after the deadline
    // From the deadline's year to the working day's, in order: the years the file does not
    // list, judged by the official notices, and those judged by their weekends alone.
    std::vector<int> officialYears;
    std::vector<int> unlistedYears;
};

// Nothing when the deadline is a working day, and when no working day follows before the
// end of the date range.
std::optional<RollOver> FindRollOver(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays);

} // namespace quilvar
