// SPDX-License-Identifier: Apache-2.0
// The deadline calculator and the date interval of the date tab.
//
// The start day is not counted, so a period of N days ends on the start plus N days.
// The deadline itself is never moved off a weekend or a day off: the note says what kind
// of day it is, and a line beside it names the working day that the law moves it to.
// Whether a date is an official day off or an official working day comes from the
// hand-kept lists of the settings file, passed in here as their "yyyyMMdd" entries.
#pragma once

#include "core/calendar.h"
#include "core/day_kinds.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

inline constexpr std::string_view kDayCountResetMessage = "填写有误，系统恢复默认值";
inline constexpr std::string_view kDeadlineBeforeStartText = "错误：终止日期早于起始日期,请更正";

struct Deadline {
    Date date;
    std::string weekday;
    std::string note; // DeadlineNote
    std::string span; // "0年3个月1天"
    std::string rollOver; // RollOverText: "" unless the deadline falls on a day off
};

// Start plus days; nothing when the deadline lies outside the date controls' range.
std::optional<Deadline> ComputeDeadline(
    Date start, int days, std::span<const std::string> daysOff, std::span<const std::string> workingDays);

// What the day count's text gives the date tab.
enum class DayCountOutcome {
    Empty, // nothing typed: the tab clears the span and nothing more
    NotAWholeNumber, // refused: the tab says kDayCountResetMessage and sets the count to "0"
    OutOfRange, // refused the same way: the deadline lies outside the date controls' range
    Computed, // the deadline, with everything the tab shows of it
};

struct DeadlineView {
    DayCountOutcome outcome = DayCountOutcome::Empty;
    int days = 0; // the day count read; 0 when it is no whole number
    Deadline deadline {}; // for DayCountOutcome::Computed only

    bool Refused() const
    {
        return outcome == DayCountOutcome::NotAWholeNumber || outcome == DayCountOutcome::OutOfRange;
    }
};

// The date tab's one call when the start or the day count changes: the count read as a
// whole number (ReadWholeNumber), then the deadline it gives.
DeadlineView DeadlineTabView(Date start, std::string_view dayCountText, std::span<const std::string> daysOff,
    std::span<const std::string> workingDays);

struct DateInterval {
    int days = 0;
    std::string span;
};

// From a chosen deadline back to the day count; nothing when it lies before the start.
std::optional<DateInterval> ComputeDateInterval(Date start, Date deadline);

// The reminder of common periods shown beside the calendar, line by line.
const std::vector<std::string>& DeadlineReminderLines();

} // namespace quilvar
