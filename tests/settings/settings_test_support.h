// SPDX-License-Identifier: Apache-2.0
// What the settings tests share: a directory of their own for each test, the checks of a
// refused write, and a way to meet file permissions as an ordinary user even as root.
#pragma once

#include "settings/settings_file.h"
#include "tests/support/ordinary_user.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace quilvar::test {

namespace fs = std::filesystem;

inline int ProcessId()
{
#ifdef _WIN32
    return ::_getpid();
#else
    return ::getpid();
#endif
}

class SettingsDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory_ = fs::temp_directory_path()
            / ("quilvar-settings-" + std::to_string(ProcessId()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override
    {
        fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
        // Windows will not delete a read-only file.
        for (const auto& entry : fs::recursive_directory_iterator(directory_))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(directory_);
    }

    fs::path Write(std::string_view name, std::string_view content)
    {
        const fs::path path = directory_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    fs::path directory_;
};

// Every file under a directory with its bytes, and every directory under it, to show
// that a refused write left nothing behind.
inline std::map<std::string, std::string> TreeContents(const fs::path& root)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            contents[name] = "<directory>";
        } else {
            std::string& content = contents[name];
            content.resize(static_cast<std::size_t>(entry.file_size()));
            std::ifstream(entry.path(), std::ios::binary)
                .read(content.data(), static_cast<std::streamsize>(content.size()));
        }
    }
    return contents;
}

// The write fails with the error that names the file and leaves its directory as it
// was: the old file byte for byte, and no temporary file.
template <typename Write> void ExpectRefused(const fs::path& path, Write write)
{
    const fs::path directory = path.parent_path();
    const auto before = TreeContents(directory);
    try {
        write();
        ADD_FAILURE() << "the write reported no error";
    } catch (const SettingsWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
    }
    const auto after = TreeContents(directory);
    EXPECT_TRUE(after == before) << "the directory changed; it holds " << after.size() << " entries, "
                                 << before.size() << " before";
}

// As OrdinaryUser, failing the test when the switch cannot be made.
class AsOrdinaryUser : public OrdinaryUser {
public:
    explicit AsOrdinaryUser(const fs::path& directory)
        : OrdinaryUser(directory)
    {
        EXPECT_TRUE(Ok()) << "cannot hand " << directory << " to an ordinary user";
    }
};

} // namespace quilvar::test
