// SPDX-License-Identifier: Apache-2.0
// The program's own small memory between runs, "state" in the settings directory: what it
// noted for the user's convenience (the folder of the last ledger case), never a setting.
// It is an INI file like the others, read and written through IniFile.
#pragma once

#include "settings/settings_file.h"

#include <string>
#include <string_view>

namespace quilvar {

inline constexpr std::string_view kStateFileName = "state";
inline constexpr std::string_view kLedgerStateSection = "ledger";
inline constexpr std::string_view kCaseFolderKey = "folder";

// The folder a ledger case was last saved to or opened from; empty when none is noted.
std::string ReadCaseFolder(const IniFile& state);

// Throws SettingsWriteError as IniFile's writes do.
void WriteCaseFolder(const IniFile& state, std::string_view folder);

} // namespace quilvar
