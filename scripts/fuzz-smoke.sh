#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the libFuzzer targets in build/fuzz and runs each one over its seed corpus for a
# short while, one after the other: QUILVAR_FUZZ_SECONDS each, 20 by default;
# QUILVAR_FUZZ_TARGETS, when set, names the targets to run ("lpr_file case_file"). Says for
# each target how many inputs it ran, the coverage it reached (libFuzzer's cov, the edges,
# and ft, the features) and how many inputs its corpus grew to. Fails when any target
# finds a crash, a sanitizer report or a broken invariant; the input that did it is kept
# in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

QUILVAR_SETUP_EXTRA="${QUILVAR_SETUP_EXTRA:-} clang libclang-rt-14-dev" bash scripts/setup.sh

seconds="${QUILVAR_FUZZ_SECONDS:-20}"
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILVAR_BUILD_FUZZ=ON -DQUILVAR_BUILD_UI=OFF -DQUILVAR_BUILD_TESTS=OFF
cmake --build "$build" --parallel "${QUILVAR_JOBS:-$(nproc)}"

findings="$build/findings"
mkdir -p "$findings"
# New inputs go to a scratch copy of each corpus, so the committed seeds stay as they are.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

targets=()
if [[ -n "${QUILVAR_FUZZ_TARGETS:-}" ]]; then
    read -r -a targets <<<"$QUILVAR_FUZZ_TARGETS"
else
    for corpus in fuzz/corpus/*/; do
        targets+=("$(basename "$corpus")")
    done
fi

failed=()
for name in "${targets[@]}"; do
    corpus="fuzz/corpus/$name/"
    mkdir -p "$scratch/$name"
    cp -- "$corpus"* "$scratch/$name/"
    log="$scratch/$name.log"
    if "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$scratch/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        # The last status line: "#123 DONE cov: 456 ft: 789 corp: 321/12Kb ...".
        status=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
        cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
        ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
        corp=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$status")
        echo "$name: ${seconds}s, ${runs:-?} runs, cov ${cov:-?}, ft ${ft:-?}," \
            "corpus $(find "$corpus" -type f | wc -l) -> ${corp:-?} inputs, no finding"
    else
        echo "$name: FINDING"
        tail -n 40 "$log"
        failed+=("$name")
    fi
done

if [[ ${#failed[@]} -ne 0 ]]; then
    echo "Fuzz findings in: ${failed[*]} (inputs in $findings)"
    exit 1
fi
