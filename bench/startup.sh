#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Start-up of Quilvar against the cheapest Qt window on this machine (bench/floor):
# wall time under Xvfb (median of 20 runs, hyperfine), CPU instructions on the offscreen
# platform (callgrind, repeatable) and peak resident memory (/usr/bin/time -v), each
# with the ratio of the program to the floor.
#
#   bash bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."

QUILVAR_SETUP_EXTRA="hyperfine time valgrind xvfb xauth" bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target quilvar quilvar_floor ui_bench >/dev/null

bin=$PWD/build/bench/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A normal start: an empty settings directory of its own, the data directory found
# beside the executable as an installed program finds it.
export QUILVAR_SETTINGS_DIR=$work/settings
mkdir -p "$QUILVAR_SETTINGS_DIR"
program=("env" "QUILVAR_QUIT_AFTER_FIRST_PAINT=1" "$bin/quilvar")
floor=("$bin/quilvar_floor")

instructions() {
    QUILVAR_QUIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" \
        >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}

peak_kib() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}

# Wall time and memory under a real X server.
cat >"$work/under-x.sh" <<SCRIPT
set -euo pipefail
hyperfine -N --warmup 3 --runs 20 --export-csv "$work/wall.csv" \
    --command-name quilvar "${program[*]}" --command-name floor "${floor[*]}" >/dev/null
$(declare -f peak_kib)
peak_kib ${program[*]} >"$work/quilvar.rss"
peak_kib ${floor[*]} >"$work/floor.rss"
SCRIPT
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/under-x.sh"

wall_quilvar=$(awk -F, '$1 == "quilvar" { printf "%.1f", $4 * 1000 }' "$work/wall.csv")
wall_floor=$(awk -F, '$1 == "floor" { printf "%.1f", $4 * 1000 }' "$work/wall.csv")
ir_quilvar=$(instructions "$bin/quilvar")
ir_floor=$(instructions "${floor[@]}")
rss_quilvar=$(cat "$work/quilvar.rss")
rss_floor=$(cat "$work/floor.rss")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

printf '| start-up | quilvar | floor | ratio | target |\n|---|---:|---:|---:|---:|\n'
printf '| wall time under Xvfb, median of 20 (ms) | %s | %s | %s | 1.6 |\n' \
    "$wall_quilvar" "$wall_floor" "$(ratio "$wall_quilvar" "$wall_floor")"
printf '| instructions, offscreen (callgrind) | %s | %s | %s | 2.0 |\n' \
    "$ir_quilvar" "$ir_floor" "$(ratio "$ir_quilvar" "$ir_floor")"
printf '| peak resident memory (KiB) | %s | %s | %s | 1.5 |\n' \
    "$rss_quilvar" "$rss_floor" "$(ratio "$rss_quilvar" "$rss_floor")"

echo
"$bin/ui_bench" 2>/dev/null || true
