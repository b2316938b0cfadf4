#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The developer's loop: sets up what is missing, checks that the sources are laid out as
# .clang-format says, builds and runs the whole test suite through CTest, once in a release
# build and once more under AddressSanitizer and UndefinedBehaviorSanitizer
# (QUILVAR_SKIP_SANITIZERS=1 leaves the second run out). Builds and tests use every core
# (QUILVAR_JOBS to say how many). CI (.ci/run) then runs the fuzz targets briefly and the
# Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${QUILVAR_JOBS:-$(nproc)}

bash scripts/setup.sh
find core settings ui tests bench fuzz tools x87 \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format-14 --dry-run --Werror
cmake --preset release -DQUILVAR_BUILD_TESTS=ON
cmake --build --preset release --parallel "$jobs"
ctest --preset release --parallel "$jobs" --timeout 300

if [[ "${QUILVAR_SKIP_SANITIZERS:-}" != 1 ]]; then
    cmake --preset asan
    cmake --build --preset asan --parallel "$jobs"
    # The asan preset turns off the sanitizer's tracking of dynamically loaded thread-local
    # storage: with GCC 12's sanitizer on Debian 12's glibc, the leak check at exit may read a
    # stale entry of it and crash (LeakSanitizer's tracer, signal 11) after every test passed.
    ctest --preset asan --parallel "$jobs" --timeout 600
fi
