// SPDX-License-Identifier: Apache-2.0
#include "settings/state_file.h"

namespace quilvar {

// Reads the case folder noted under the ledger section of the state file.
std::string ReadCaseFolder(const IniFile& state)
{
    // An absent section or key reads as an empty string, the header's "none noted".
    return state.ReadText(kLedgerStateSection, kCaseFolderKey, "");
}

void WriteCaseFolder(const IniFile& state, std::string_view folder)
{
    const IniValue value { std::string(kLedgerStateSection), std::string(kCaseFolderKey),
        std::string(folder) };
    // The span points at the local value, which lives until WriteValues returns.
    state.WriteValues({ &value, 1 });
}

} // namespace quilvar
