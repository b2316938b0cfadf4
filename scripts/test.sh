#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up what is missing, checks that the sources are laid out as .clang-format says,
# builds and runs the whole test suite through CTest: once in a release build, then once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (QUILVAR_SKIP_SANITIZERS=1
# leaves the second run out). In CI the fuzz targets then run
# briefly over their seed corpora. Last, scripts/windows-build.sh builds the Windows program
# and tests it under Wine (QUILVAR_SKIP_WINDOWS=1 leaves it out; the first run builds Qt for
# Windows into ~/.cache/quilvar, later ones take it from there).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
find core settings ui tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format-14 --dry-run --Werror
cmake --preset release -DQUILVAR_BUILD_TESTS=ON
cmake --build --preset release
ctest --preset release --timeout 300

if [[ "${QUILVAR_SKIP_SANITIZERS:-}" != 1 ]]; then
    cmake --preset asan
    cmake --build --preset asan
    # The asan preset turns off the sanitizer's tracking of dynamically loaded thread-local
    # storage: with GCC 12's sanitizer on Debian 12's glibc, the leak check at exit may read a
    # stale entry of it and crash (LeakSanitizer's tracer, signal 11) after every test passed.
    ctest --preset asan --timeout 600
fi

if [[ "${CI:-}" == true ]]; then
    QUILVAR_FUZZ_SECONDS="${QUILVAR_FUZZ_SECONDS:-10}" bash scripts/fuzz-smoke.sh
fi

if [[ "${QUILVAR_SKIP_WINDOWS:-}" != 1 ]]; then
    bash scripts/windows-build.sh
fi
