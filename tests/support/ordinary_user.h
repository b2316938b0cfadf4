// SPDX-License-Identifier: Apache-2.0
// Root ignores permission bits. A test that needs a write to fail for want of permission
// runs that write as the ordinary user "nobody" when it runs as root: the directory and
// what it holds are handed to that user first, and root is back when the object goes.
// Elsewhere, and on Windows, where a read-only file stays read-only for everyone, it does
// nothing.
#pragma once

#include <exception>
#include <filesystem>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace quilvar::test {

#ifndef _WIN32
inline constexpr uid_t kNobody = 65534;
#endif

class OrdinaryUser {
public:
    explicit OrdinaryUser([[maybe_unused]] const std::filesystem::path& directory)
    {
#ifndef _WIN32
        if (::geteuid() != 0)
            return;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
            ok_ = ::chown(entry.path().c_str(), kNobody, kNobody) == 0 && ok_;
        ok_ = ::chown(directory.c_str(), kNobody, kNobody) == 0 && ok_;
        switched_ = ::seteuid(kNobody) == 0;
        ok_ = switched_ && ok_;
#endif
    }
    ~OrdinaryUser()
    {
#ifndef _WIN32
        if (switched_ && ::seteuid(0) != 0)
            std::terminate(); // the rest of the tests would run as the wrong user
#endif
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // False when the switch could not be made: the write would then not fail as meant.
    bool Ok() const
    {
        return ok_;
    }

private:
    bool ok_ = true;
    bool switched_ = false;
};

} // namespace quilvar::test
