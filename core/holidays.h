// SPDX-License-Identifier: Apache-2.0
// The official days off and make-up working days, how the lists of the settings file
// stand against them, and how an entry of those lists reads.
//
// The settings file "set" lists days off in [holiday] and working days in [notholiday],
// each entry a date written "yyyyMMdd". This module compares those lists with the State
// Council's notices (the import) and judges a date entry. Finding the entries that the
// reading of the file skips needs the file's lines and is the settings layer's part; what
// the holiday dialog and the date tab say about all this is in core/holiday_texts.h.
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
    Work, // a day, mostly a weekend day, made a working day (调休上班)
};

struct OfficialDay {
    Date date;
    OfficialDayKind kind = OfficialDayKind::Off;
};

// Every official day that the notices name, in date order.
std::span<const OfficialDay> OfficialDays();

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
// user listed it in the other section. Importing the plan and comparing again adds
// nothing. The texts are left empty: PlanHolidayImport (core/holiday_texts.h) words them.
HolidayImportPlan CompareWithOfficialDays(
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

// The reasons that lie in the section's "num" rather than in the entry itself.
bool IsCountReason(SkipReason reason);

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
    std::string text; // SkippedEntryText(*this)

    // Read as a date once the repair is written.
    bool Repaired() const;
};

} // namespace quilvar
