#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Cross-compiles core and settings and their GoogleTest programs for 64-bit Windows with
# Debian's MinGW-w64, then runs the tests under Wine: the quick check, without Qt.
# scripts/windows-build.sh, which CI runs, builds the whole program and runs these too.
set -euo pipefail
cd "$(dirname "$0")/.."

QUILVAR_SETUP_EXTRA="g++-mingw-w64-x86-64-posix googletest wine wine64" bash scripts/setup.sh

build=$(realpath -m "${QUILVAR_WINDOWS_BUILD_DIR:-build/windows}")
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DQUILVAR_BUILD_UI=OFF -DQUILVAR_BUILD_TESTS=ON -DQUILVAR_BUILD_BENCH=OFF
cmake --build "$build" --parallel "${QUILVAR_JOBS:-$(nproc)}"

# A home and prefix of our own leave the user's ~/.wine alone; console programs need
# neither Mono nor Gecko. The settings tests must not see this machine's settings directory.
wine_home=$build/wine-home
mkdir -p "$wine_home"
wine=(env -u QUILVAR_SETTINGS_DIR HOME="$wine_home" WINEPREFIX="$wine_home/prefix" WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml=" wine)
if [[ $(id -u) -eq 0 ]]; then
    # Wine run by root may write read-only files, as root may on Linux; Windows refuses for
    # every user, so the tests run as an ordinary one.
    chown -R nobody "$wine_home"
    wine=(runuser -u nobody -- "${wine[@]}")
fi

failed=()
for program in quilvar_core_tests quilvar_settings_tests; do
    printf '\n== wine %s.exe\n' "$program"
    "${wine[@]}" "$build/bin/$program.exe" || failed+=("$program")
done

echo
if [[ ${#failed[@]} -eq 0 ]]; then
    echo "Windows build: core and settings tests passed under Wine"
else
    echo "Windows build: FAILED under Wine: ${failed[*]}"
    exit 1
fi
