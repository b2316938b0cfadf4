// SPDX-License-Identifier: Apache-2.0
// The program's state file: the ledger's last case folder, kept beside whatever else the
// file holds.
#include "settings/state_file.h"
#include "tests/settings/settings_test_support.h"

#include <gtest/gtest.h>

namespace quilvar {
namespace {

class StateFileTest : public test::SettingsDirectoryTest { };

TEST_F(StateFileTest, TheCaseFolderRoundTripsAndNothingElseChanges)
{
    const IniFile state(directory_ / std::string(kStateFileName));
    EXPECT_EQ(ReadCaseFolder(state), "");
    WriteCaseFolder(state, "/home/法官/案件 2026");
    EXPECT_EQ(ReadCaseFolder(state), "/home/法官/案件 2026");

    const std::filesystem::path path
        = Write("state", "; kept by hand\n[other]\nkey=1\n[ledger]\nfolder=/old\n");
    WriteCaseFolder(IniFile(path), "/new");
    EXPECT_EQ(ReadCaseFolder(IniFile(path)), "/new");
    EXPECT_EQ(Read(path), "; kept by hand\n[other]\nkey=1\n[ledger]\nfolder=/new\n");
}

} // namespace
} // namespace quilvar
