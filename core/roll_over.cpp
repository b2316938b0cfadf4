// SPDX-License-Identifier: Apache-2.0
#include "core/roll_over.h"

#include "core/day_kinds.h"
#include "core/holidays.h"

#include <algorithm>
#include <chrono>

namespace quilvar {
namespace {

// Which days are off, year by year: as the file lists them, or for a year it does not list,
// as the official notices have it where the program holds them.
class DaysOff {
public:
    DaysOff(std::span<const std::string> daysOff, std::span<const std::string> workingDays)
        : offList_(daysOff)
        , workList_(workingDays)
        , listedYears_(offList_.Years())
        , official_(OfficialDays())
    {
        const auto off = [](const OfficialDay& day) { return day.kind == OfficialDayKind::Off; };
        const auto first = std::ranges::find_if(official_, off);
        // Reverse iterators rather than views::reverse, which Clang 14 cannot compile with
        // libstdc++ 12 (the fuzz build).
        const auto last = std::find_if(official_.rbegin(), official_.rend(), off);
        if (first != official_.end()) {
            firstHeldYear_ = YearOf(first->date);
            lastHeldYear_ = YearOf(last->date);
        }
    }

    bool Listed(int year) const { return std::ranges::binary_search(listedYears_, year); }

    bool HeldOfficially(int year) const { return year >= firstHeldYear_ && year <= lastHeldYear_; }

    bool IsOff(Date date) const
    {
        const int year = YearOf(date);
        if (Listed(year) || !HeldOfficially(year))
            return IsDayOff(date, offList_, workList_);
        // The notices name every day off and every weekend day made a working day.
        const auto day = std::ranges::lower_bound(official_, date, std::ranges::less {}, &OfficialDay::date);
        if (day != official_.end() && day->date == date)
            return day->kind == OfficialDayKind::Off;
        return IsDayOff(date, noDays_, noDays_);
    }

private:
    DateList offList_, workList_;
    std::vector<int> listedYears_;
    std::span<const OfficialDay> official_;
    // The years whose days off the notices name; none when the table has no day off.
    int firstHeldYear_ = 1, lastHeldYear_ = 0;
    DateList noDays_ { {} };
};

} // namespace

std::optional<RollOver> FindRollOver(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    const DaysOff days(daysOff, workingDays);
    if (!days.IsOff(deadline))
        return std::nullopt;
    const auto last = std::chrono::sys_days { kLatestControlDate };
    auto day = std::chrono::sys_days { deadline };
    do {
        if (day >= last)
            return std::nullopt;
        day += std::chrono::days { 1 };
    } while (days.IsOff(Date { day }));

    RollOver rollOver { Date { day }, {}, {} };
    for (int year = YearOf(deadline); year <= YearOf(rollOver.workingDay); ++year) {
        if (days.Listed(year))
            continue;
        (days.HeldOfficially(year) ? rollOver.officialYears : rollOver.unlistedYears).push_back(year);
    }
    return rollOver;
}

} // namespace quilvar
