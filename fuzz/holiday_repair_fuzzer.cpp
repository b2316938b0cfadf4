// SPDX-License-Identifier: Apache-2.0
// Any content of the holiday file "set" through its check and its repair, on a real file.
// After the repair every entry it reported as repaired is read and no longer skipped, a
// second repair changes no byte, and no line the user wrote is lost or altered beyond the
// repair's own values (holiday_edits.h).
#include "fuzz/check.h"
#include "fuzz/holiday_edits.h"
#include "fuzz/scratch_directory.h"
#include "settings/holiday_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quilvar::SkippedEntry;
using quilvar::fuzz::SameName;

std::vector<std::string> ListOf(const quilvar::HolidayLists& lists, std::string_view section)
{
    return section == quilvar::kDayOffSection ? lists.daysOff : lists.workingDays;
}

void CheckRepair(const quilvar::IniFile& file, std::string_view content)
{
    const quilvar::HolidayFileCheck before = quilvar::CheckHolidayFile(file);
    QUILVAR_FUZZ_CHECK(before.problem == quilvar::HolidayFileProblem::None);
    const quilvar::HolidayFileCheck reported = quilvar::RepairHolidayFile(file);
    QUILVAR_FUZZ_CHECK(
        reported.summary == before.summary && reported.skipped.size() == before.skipped.size());
    const std::string repaired = quilvar::fuzz::ReadBytes(file.Path());
    if (reported.repairs.empty())
        QUILVAR_FUZZ_CHECK(repaired == content);
    quilvar::fuzz::CheckLinesKept(content, repaired, quilvar::fuzz::Edit::Repair);

    const quilvar::HolidayLists lists = quilvar::ReadHolidayLists(file);
    const quilvar::HolidayFileCheck after = quilvar::CheckHolidayFile(file);
    std::size_t repairedEntries = 0;
    for (const SkippedEntry& entry : reported.skipped) {
        if (!entry.Repaired())
            continue;
        ++repairedEntries;
        const std::string date = entry.repairedValue.empty() ? entry.value : entry.repairedValue;
        QUILVAR_FUZZ_CHECK(std::ranges::count(ListOf(lists, entry.section), date) > 0);
        QUILVAR_FUZZ_CHECK(std::ranges::none_of(after.skipped, [&](const SkippedEntry& still) {
            return still.section == entry.section && SameName(still.key, entry.key)
                && still.reason != quilvar::SkipReason::RepeatedNumber;
        }));
    }
    QUILVAR_FUZZ_CHECK(after.skipped.size() + repairedEntries <= before.skipped.size());
    QUILVAR_FUZZ_CHECK(after.repairs.empty());

    quilvar::RepairHolidayFile(file);
    QUILVAR_FUZZ_CHECK(quilvar::fuzz::ReadBytes(file.Path()) == repaired);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto path = quilvar::fuzz::ScratchDirectory("holiday-repair") / quilvar::kHolidayFileName;
    quilvar::fuzz::WriteBytes(path, content);
    CheckRepair(quilvar::IniFile(path), content);
    return 0;
}
