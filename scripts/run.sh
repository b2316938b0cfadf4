#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Sets up what is missing, builds a release build and starts Quilvar.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release -DQUILVAR_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release --parallel "${QUILVAR_JOBS:-$(nproc)}"
exec build/release/bin/quilvar "$@"
