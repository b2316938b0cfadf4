// SPDX-License-Identifier: Apache-2.0
// Any content of the holiday file "set" through the import of the official days, on a real
// file: a second import adds nothing and changes no byte, and no line the user wrote is
// lost or altered beyond num (holiday_edits.h). Each import writes some 1,400 lines, so
// this target runs far slower than the others.
#include "fuzz/check.h"
#include "fuzz/holiday_edits.h"
#include "fuzz/scratch_directory.h"
#include "settings/holiday_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void CheckImport(const quilvar::IniFile& file)
{
    const std::string content = quilvar::fuzz::ReadBytes(file.Path());
    try {
        quilvar::ImportOfficialHolidays(file);
    } catch (const quilvar::SettingsWriteError&) {
        // Numbers near the largest num leave no room for the new entries.
        QUILVAR_FUZZ_CHECK(quilvar::fuzz::ReadBytes(file.Path()) == content);
        return;
    }
    const std::string imported = quilvar::fuzz::ReadBytes(file.Path());
    quilvar::fuzz::CheckLinesKept(content, imported, quilvar::fuzz::Edit::Import);

    const quilvar::HolidayImportPlan again = quilvar::ImportOfficialHolidays(file);
    QUILVAR_FUZZ_CHECK(again.daysOffToAdd.empty() && again.workingDaysToAdd.empty());
    QUILVAR_FUZZ_CHECK(quilvar::fuzz::ReadBytes(file.Path()) == imported);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto path = quilvar::fuzz::ScratchDirectory("holiday-import") / quilvar::kHolidayFileName;
    quilvar::fuzz::WriteBytes(path, content);
    CheckImport(quilvar::IniFile(path));
    return 0;
}
