#!/usr/bin/env bash
# Sets up what is missing, builds and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release -DQUILVAR_BUILD_TESTS=ON
cmake --build --preset release
ctest --preset release --timeout 300
