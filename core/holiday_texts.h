// SPDX-License-Identifier: Apache-2.0
// What the holiday dialog and the date tab say about the holiday lists: the roll-over of
// a deadline, the import of the official days, and the entries that the reading of the
// settings file skips.
#pragma once

#include "core/calendar.h"
#include "core/holidays.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quilvar {

// What the built-in days cover, for the dialog's heading.
inline constexpr std::string_view kOfficialDaysSourceText = "国务院公布的2007年至2027年放假安排";

// For a deadline on a day off, "依法顺延至" + the first later working day as yyyy年M月d日
// + its weekday, e.g. "依法顺延至2015年10月8日星期四". When [holiday] lists no date in a
// year from the deadline's to that day's, a remark follows that only weekends were
// counted there. "" when the deadline is a working day, and when no working day follows
// before the end of the date range.
std::string RollOverText(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays);

// CompareWithOfficialDays, with the texts of every day, every year and the whole import.
HolidayImportPlan PlanHolidayImport(
    std::span<const std::string> daysOff, std::span<const std::string> workingDays);

// "第5行 [holiday] 2=2015-10-02：不是八位数字日期；可修复：日期改为20151002".
std::string SkippedEntryText(const SkippedEntry& entry);

// The dialog's line over the list: how many entries are skipped and how many the repair
// takes in.
std::string HolidayCheckSummary(std::span<const SkippedEntry> skipped);

// What a repair of these entries, as the check found them before it, has done.
std::string RepairDoneText(std::span<const SkippedEntry> skipped);

// The date tab's line when entries are skipped, which opens the dialog; "" when none.
std::string SkippedEntriesNotice(std::size_t skipped);

} // namespace quilvar
