// SPDX-License-Identifier: Apache-2.0
// The official days off and make-up working days, and what the deadline calculator and
// the holiday dialog make of the holiday lists.
//
// The settings file "set" lists days off in [holiday] and working days in [notholiday],
// each entry a date written "yyyyMMdd". A date listed in both is a working day, as the
// deadline's note reads it, since the working-day list is read second. This module
// compares those lists with the State Council's notices (the import), finds the working
// day that a deadline on a day off moves to, and words what the holiday dialog and the
// date tab say about entries that the reading of the file skips. Finding those entries
// needs the file's lines and is the settings layer's part; judging a date entry and
// every text are here.
#pragma once

#include "core/calendar.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

enum class OfficialDayKind {
    Off, // a day off that a notice names
    Work, // a weekend day made a working day (调休上班)
};

struct OfficialDay {
    Date date;
    OfficialDayKind kind = OfficialDayKind::Off;
};

// Every official day that the notices name, in date order.
std::span<const OfficialDay> OfficialDays();

// What the built-in days cover, for the dialog's heading.
inline constexpr std::string_view kOfficialDaysSourceText = "国务院公布的2007年至2027年放假安排";

// For a deadline on a day off, "依法顺延至" + the first later working day as yyyy年M月d日
// + its weekday, e.g. "依法顺延至2015年10月8日星期四". When [holiday] lists no date in a
// year from the deadline's to that day's, a remark follows that only weekends were
// counted there. "" when the deadline is a working day, and when no working day follows
// before the end of the date range.
std::string RollOverText(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays);

enum class OfficialDayState {
    Listed, // in its own list: [holiday] for a day off, [notholiday] for a working day
    Missing, // in neither list: the import adds it to its own
    UserChoice, // listed the other way round by the user: left alone
};

struct OfficialDayStatus {
    Date date;
    OfficialDayKind kind = OfficialDayKind::Off;
    OfficialDayState state = OfficialDayState::Missing;
    std::string text; // "10月1日星期四 放假：待导入"
};

struct HolidayYear {
    int year = 0;
    int daysOff = 0; // official
    int workingDays = 0; // official
    int listed = 0;
    int missing = 0;
    int userChoice = 0;
    std::vector<OfficialDayStatus> days; // in date order
    std::string text; // "2015年：放假27天、调休上班4天，已列入0天，待导入31天"
};

struct HolidayImportPlan {
    std::vector<HolidayYear> years; // every year with official days, in order
    std::vector<std::string> daysOffToAdd; // "yyyyMMdd" for [holiday], in date order
    std::vector<std::string> workingDaysToAdd; // "yyyyMMdd" for [notholiday], in date order
    int userChoice = 0;
    std::string summary; // what the import will add, or that it adds nothing
    std::string doneText; // what it added, for after the write
};

// Compares the lists as the reading gives them with the official days: a day off is
// missing when [holiday] lacks it, a working day when [notholiday] lacks it, unless the
// user listed it in the other section. Importing the plan and planning again adds
// nothing.
HolidayImportPlan PlanHolidayImport(
    std::span<const std::string> daysOff, std::span<const std::string> workingDays);

enum class DateEntryForm {
    Date, // eight digits "yyyyMMdd" naming a real date
    NotEightDigits,
    ImpossibleDate, // eight digits, but no such day (20150230)
};

DateEntryForm JudgeDateEntry(std::string_view entry);

// "yyyyMMdd" for a real date written another way that leaves no doubt about the order of
// its parts: a four-digit year, then month and day, separated by "-", "/" or "." alike,
// or as 2015年10月2日; nothing for anything else.
std::optional<std::string> DateEntryInDigits(std::string_view entry);

// Why the reading of a list section skips an entry.
enum class SkipReason {
    NoCount, // the section has no "num" line
    CountNotANumber, // "num" is not a whole number
    BeyondCount, // the entry's number is above "num" (every number is when num <= 0)
    NotAnEntryNumber, // the key is not 1, 2, 3 ... written without leading zeros
    NoEqualsSign, // a line that is neither a key, a section nor a comment
    RepeatedNumber, // a later line with the same number replaces it
    NotADate, // within "num", but the value is not a "yyyyMMdd" date
};

struct SkippedEntry {
    int line = 0; // from 1
    std::string section; // "holiday" or "notholiday"
    std::string key;
    std::string value; // the whole line's text for NoEqualsSign
    SkipReason reason = SkipReason::NotADate;
    DateEntryForm form = DateEntryForm::Date; // the value's, for NotADate and the count reasons
    std::string count; // num's value as the file writes it
    int replacedAt = 0; // the line that replaces a repeated number
    int repairedCount = 0; // the num that the repair writes to take the entry in; 0 for none
    std::string repairedValue; // the "yyyyMMdd" that the repair writes; "" for none
    std::string text; // "第5行 [holiday] 2=2015-10-02：不是八位数字日期；可修复为20151002"

    // Read as a date once the repair is written.
    bool Repaired() const;
};

std::string SkippedEntryText(const SkippedEntry& entry);

// The dialog's line over the list: how many entries are skipped and how many the repair
// takes in.
std::string HolidayCheckSummary(std::span<const SkippedEntry> skipped);

// What a repair of these entries, as the check found them before it, has done.
std::string RepairDoneText(std::span<const SkippedEntry> skipped);

// The date tab's line when entries are skipped, which opens the dialog; "" when none.
std::string SkippedEntriesNotice(std::size_t skipped);

} // namespace quilvar
