// SPDX-License-Identifier: Apache-2.0
#include "core/day_kinds.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quilvar {
namespace {

bool Listed(std::span<const std::string> entries, std::string_view digits)
{
    // A linear scan is enough here, since DeadlineNote looks up a single date.
    return std::find(entries.begin(), entries.end(), digits) != entries.end();
}

} // namespace

std::string_view WeekdayName(Date date)
{
    static constexpr std::array<std::string_view, 7> names
        = { "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日" };
    return names[static_cast<std::size_t>(WeekdayIndex(date))];
}

std::string DeadlineNote(
    Date date, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    std::string note = WeekdayIndex(date) >= 5 ? "假日 " : "";
    const std::string digits = DateDigits(date);
    if (Listed(daysOff, digits))
        note = "放假公休调休";
    // Checked last, so a date on both lists reads as a working day whatever its weekday.
    if (Listed(workingDays, digits))
        note = "调为工作日";
    return note;
}

// The list holds views of the caller's strings, so those strings must outlive it. Sorting here is
// what lets Holds use binary_search.
DateList::DateList(std::span<const std::string> entries)
    : entries_(entries.begin(), entries.end())
{
    std::sort(entries_.begin(), entries_.end());
}

bool DateList::Holds(std::string_view digits) const
{
    return std::binary_search(entries_.begin(), entries_.end(), digits);
}

std::vector<int> DateList::Years() const
{
    std::vector<int> years;
    for (const std::string_view entry : entries_) {
        const std::optional<Date> date = DateOfDigits(entry);
        if (date && date->ok())
            years.push_back(YearOf(*date));
    }
    // Valid "yyyyMMdd" entries sort as text in date order. Equal years are therefore adjacent
    // among the entries kept, and unique removes every repeat.
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

bool IsDayOff(Date date, const DateList& daysOff, const DateList& workingDays)
{
    const std::string digits = DateDigits(date);
    // A listed working day wins before the weekend or day-off test: a Saturday swapped in as a
    // working day is not a day off.
    if (workingDays.Holds(digits))
        return false;
    return WeekdayIndex(date) >= 5 || daysOff.Holds(digits);
}

} // namespace quilvar
