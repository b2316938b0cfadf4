// SPDX-License-Identifier: Apache-2.0
// What the targets that go through real files share: a folder of the fuzz process's own,
// removed when the process ends, and a file's bytes in and out.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace quilvar::fuzz {

// Every input writes and renames files: in memory (/dev/shm) that is several times faster
// than on disk. The name carries the target's and the process's, so that runs side by side
// keep apart.
inline const std::filesystem::path& ScratchDirectory(std::string_view target)
{
    namespace fs = std::filesystem;
    // Never destroyed, so that the clean-up at exit still knows it.
    static const fs::path* const directory = [target] {
        std::error_code error;
        const fs::path base
            = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const auto* path
            = new fs::path(base / ("quilvar-" + std::string(target) + "-fuzz-" + std::to_string(::getpid())));
        fs::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*directory, ignored);
        });
        return path;
    }();
    return *directory;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace quilvar::fuzz
