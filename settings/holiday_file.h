// SPDX-License-Identifier: Apache-2.0
// The holiday file "set" as the holiday dialog and the date tab see it: the import of
// the official days into its two lists, and the check of the entries that its reading
// skips, with the repairs that need no guess.
//
// Every write is one replacement of the whole file (IniFile::Update) that plans again on
// the content it replaces, so a file edited since the dialog opened is never written
// from an old plan, and every line the write does not change stays byte for byte.
#pragma once

#include "core/holiday_texts.h"
#include "core/holidays.h"
#include "settings/settings_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// The file's two lists from one reading: the days off ([holiday]) and the working days
// ([notholiday]), each as IniFile::ReadList gives it.
struct HolidayLists {
    std::vector<std::string> daysOff;
    std::vector<std::string> workingDays;
};
HolidayLists ReadHolidayLists(const IniFile& file);

// The import for the lists as the file holds them now.
HolidayImportPlan PlanHolidayImport(const IniFile& file);

// Appends what the plan for the file's current content adds: in each list, the new
// entries are numbered on from the larger of num and every entry number present, so no
// entry of the user's is replaced, and num is raised to the last of them. Returns that
// plan; writes nothing when it adds nothing. Throws SettingsWriteError
// "Unable to write to <path>", the file unchanged, when the write fails.
HolidayImportPlan ImportOfficialHolidays(const IniFile& file);

struct HolidayFileCheck {
    std::vector<SkippedEntry> skipped; // in line order, each with its text
    std::vector<IniValue> repairs; // what the repair writes; empty when nothing can be repaired
    std::string summary; // HolidayCheckSummary: the dialog's line over the list
    std::string notice; // SkippedEntriesNotice: the date tab's line; "" when nothing is skipped
};

// Every line of [holiday] and [notholiday] that the reading skips. A file that cannot be
// read has none.
HolidayFileCheck CheckHolidayFile(const IniFile& file);

// Checks the file as it is now and writes all its repairs in one replacement of the
// file: num raised to the highest entry number present where entries lie beyond it or
// it is missing or no number, and dates written another way rewritten as "yyyyMMdd".
// Returns that check, made before the repair; writes nothing when nothing can be
// repaired. Throws SettingsWriteError as the import does.
HolidayFileCheck RepairHolidayFile(const IniFile& file);

} // namespace quilvar
