#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The first painted frame of Quilvar beside other calculators, in one run under one Xvfb and
# one watcher for all (bench/first_frame/first_frame.c): the time from exec until the
# program's window first shows more than one colour, the program's peak resident memory and
# its processor time at that moment. The programs take turns round by round, each round in
# another order; the table gives the medians and their ratios to xcalc.
#
#   bash bench/first_frame.sh [--install] [--rounds N]
#
# --install installs the calculators compared, xcalc (x11-apps) and galculator, from Debian;
# without it, those not installed are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=40
warmup=3
extra="xvfb xauth pkg-config libxcb1-dev libxcb-damage0-dev"
while [[ $# -gt 0 ]]; do
    case "$1" in
    --install) extra+=" x11-apps galculator" ;;
    --rounds)
        rounds=$2
        shift
        ;;
    *)
        echo "usage: bash bench/first_frame.sh [--install] [--rounds N]" >&2
        exit 64
        ;;
    esac
    shift
done

QUILVAR_SETUP_EXTRA="$extra" bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target quilvar >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -std=c11 -o "$work/first_frame" bench/first_frame/first_frame.c $(pkg-config --cflags --libs xcb xcb-damage)

# Each program starts as on a first run: no settings of its own yet.
programs=(quilvar)
commands=("$PWD/build/bench/bin/quilvar")
for program in xcalc galculator; do
    if command -v "$program" >/dev/null; then
        programs+=("$program")
        commands+=("$(command -v "$program")")
    else
        echo "$program is not installed; bash bench/first_frame.sh --install adds it" >&2
    fi
done

cat >"$work/rounds.sh" <<SCRIPT
set -euo pipefail
export QUILVAR_SETTINGS_DIR="$work/settings" XDG_CONFIG_HOME="$work/config"
programs=($(printf '%q ' "${programs[@]}"))
commands=($(printf '%q ' "${commands[@]}"))
count=\${#programs[@]}
for ((round = 0; round < $warmup + $rounds; ++round)); do
    for ((turn = 0; turn < count; ++turn)); do
        index=\$(((round + turn) % count))
        rm -rf "$work/settings" "$work/config"
        mkdir -p "$work/settings" "$work/config"
        if ! result=\$("$work/first_frame" "\${commands[index]}" 2>"$work/watcher.log"); then
            echo "\${programs[index]}: \$(tail -n 1 "$work/watcher.log")" >&2
        elif ((round >= $warmup)); then
            echo "\${programs[index]} \$result"
        fi
    done
done
SCRIPT
# A black root window, so that a window not yet painted is one colour.
xvfb-run -a -s "-screen 0 1280x1024x24 -br" bash "$work/rounds.sh" >"$work/results"

median() { # program, column
    awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$work/results" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
quartiles() { # program, column: the middle half of the runs
    awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$work/results" | sort -g |
        awk '{ v[NR] = $1 } END { printf "%.1f-%.1f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

reference=xcalc
[[ " ${programs[*]} " == *" xcalc "* ]] || reference=quilvar
echo "First painted frame under Xvfb, $rounds interleaved rounds after $warmup unrecorded, medians; ratios to $reference."
echo
printf '| program | first frame (ms) | middle half (ms) | ratio | peak memory (KiB) | ratio | processor time (ms) | ratio |\n'
printf '|---|---:|---:|---:|---:|---:|---:|---:|\n'
for program in "${programs[@]}"; do
    frame=$(median "$program" 2)
    memory=$(median "$program" 3)
    processor=$(median "$program" 4)
    printf '| %s | %.1f | %s | %s | %d | %s | %.1f | %s |\n' "$program" "$frame" "$(quartiles "$program" 2)" \
        "$(ratio "$frame" "$(median "$reference" 2)")" "$memory" "$(ratio "$memory" "$(median "$reference" 3)")" \
        "$processor" "$(ratio "$processor" "$(median "$reference" 4)")"
done
