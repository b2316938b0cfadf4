// SPDX-License-Identifier: Apache-2.0
#include "core/roll_over.h"

#include "core/day_kinds.h"

#include <algorithm>
#include <chrono>

namespace quilvar {

std::optional<RollOver> FindRollOver(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    const DateList offList(daysOff), workList(workingDays);
    if (!IsDayOff(deadline, offList, workList))
        return std::nullopt;
    const auto last = std::chrono::sys_days { kLatestControlDate };
    auto day = std::chrono::sys_days { deadline };
    do {
        if (day >= last)
            return std::nullopt;
        day += std::chrono::days { 1 };
    } while (IsDayOff(Date { day }, offList, workList));

    RollOver rollOver { Date { day }, {} };
    const std::vector<int> listedYears = offList.Years();
    for (int year = YearOf(deadline); year <= YearOf(rollOver.workingDay); ++year) {
        if (!std::binary_search(listedYears.begin(), listedYears.end(), year))
            rollOver.unlistedYears.push_back(year);
    }
    return rollOver;
}

} // namespace quilvar
