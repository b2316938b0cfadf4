// SPDX-License-Identifier: Apache-2.0
// The one way a fuzz target reports a broken invariant: say which, then abort, so that
// libFuzzer keeps the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace quilvar::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

} // namespace quilvar::fuzz

#define QUILVAR_FUZZ_CHECK(condition)                                                                        \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            quilvar::fuzz::Fail(__FILE__, __LINE__, #condition);                                             \
    } while (false)

#define QUILVAR_FUZZ_FAIL(what) quilvar::fuzz::Fail(__FILE__, __LINE__, what)
