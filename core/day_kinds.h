// SPDX-License-Identifier: Apache-2.0
// What kind of day a date is: its weekday, and whether it is a weekend day, a day off or a
// working day as the two hand-kept lists of the settings file have it.
//
// The lists come as their "yyyyMMdd" entries, [holiday] the days off and [notholiday] the
// working days; entries compare as text, so an entry written another way matches nothing.
// A date listed in both is a working day, since the working-day list is read second.
#pragma once

#include "core/calendar.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// 星期一 ... 星期日
std::string_view WeekdayName(Date date);

// The deadline's note: "假日 " for a weekend day, overridden by "放假公休调休" for a listed
// day off, overridden in turn by "调为工作日" for a listed working day; "" otherwise.
std::string DeadlineNote(
    Date date, std::span<const std::string> daysOff, std::span<const std::string> workingDays);

// A list sorted for lookups: a list may hold every day of many years, and a roll-over or
// an import looks up hundreds of days.
class DateList {
public:
    explicit DateList(std::span<const std::string> entries);

    bool Holds(std::string_view digits) const;
    // The years in which the list names a real date, in order.
    std::vector<int> Years() const;

private:
    std::vector<std::string_view> entries_;
};

// A Saturday or Sunday not listed as a working day, or a listed day off that is not also
// listed as a working day: the days a deadline moves off.
bool IsDayOff(Date date, const DateList& daysOff, const DateList& workingDays);

} // namespace quilvar
