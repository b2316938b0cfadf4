#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks that the third-party notices name every shared library the program loads that
# is not part of Debian's base system: the libraries ldd finds for the executable and for
# the Qt plugins it loads on a desktop, each named by its file name (soname) in backticks
# in the notices.
# The base system is what a minimal Debian root has: the essential and required packages
# and everything they depend on, as dpkg records them on this machine. Exits 77 (a skip
# for CTest) where ldd or dpkg-query is missing.
#
#   packaging/check-notices.sh NOTICES_FILE EXECUTABLE
set -euo pipefail

notices=${1:?usage: $0 NOTICES_FILE EXECUTABLE}
executable=${2:?usage: $0 NOTICES_FILE EXECUTABLE}
for tool in ldd dpkg-query; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -f $notices ]] || { echo "no notices file at $notices" >&2; exit 1; }

# The plugins Qt loads for the program on an X11 desktop, beside the Qt it links.
binaries=("$executable")
qt_gui=$(ldd "$executable" | awk '$1 == "libQt6Gui.so.6" { print $3 }')
if [[ -n $qt_gui ]]; then
    plugins=$(dirname "$(realpath "$qt_gui")")/qt6/plugins
    for plugin in platforms/libqxcb.so imageformats/libqjpeg.so imageformats/libqgif.so \
        imageformats/libqico.so platforminputcontexts/libcomposeplatforminputcontextplugin.so \
        platforminputcontexts/libibusplatforminputcontextplugin.so printsupport/libcupsprintersupport.so; do
        [[ -f $plugins/$plugin ]] && binaries+=("$plugins/$plugin")
    done
fi

linked=$(for binary in "${binaries[@]}"; do ldd "$binary"; done)
if grep -q 'not found' <<<"$linked"; then
    echo "ldd cannot resolve every library of ${binaries[*]}" >&2
    exit 1
fi
mapfile -t libraries < <(awk '$2 == "=>" && $3 ~ /^\// { print $3 }' <<<"$linked" | sort -u)
mapfile -t resolved < <(realpath "${libraries[@]}")

# dpkg knows a file by the path its package installed, which after the /usr merge may be
# either /lib/... or /usr/lib/..., and by the soname link or the file it points to.
candidates_of() {
    local path
    for path in "${libraries[$1]}" "${resolved[$1]}"; do
        printf '%s\n' "$path" "${path#/usr}" "/usr${path#/usr}"
    done
}
# One query for all of them, since each query reads every package's file list.
declare -A owner
while IFS=$'\t' read -r package path; do
    owner[$path]=$package
done < <(for i in "${!libraries[@]}"; do candidates_of "$i"; done | sort -u |
    xargs -d '\n' dpkg-query -S 2>/dev/null |
    awk -F': ' 'NF == 2 && $1 !~ /[ ,]/ { sub(/:.*/, "", $1); print $1 "\t" $2 }' || true)

base_packages() {
    dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Priority}\t${Essential}\t${Pre-Depends}, ${Depends}\n' |
        awk -F'\t' '
            $1 == "installed" {
                depends[$2] = $5
                if ($3 == "required" || $4 == "yes") { base[$2] = 1; queue[++tail] = $2 }
            }
            END {
                # Each dependency is satisfied by the first of its alternatives installed.
                for (head = 1; head <= tail; ++head) {
                    count = split(depends[queue[head]], clauses, ",")
                    for (c = 1; c <= count; ++c) {
                        alternatives = split(clauses[c], names, "|")
                        for (a = 1; a <= alternatives; ++a) {
                            name = names[a]
                            sub(/\(.*\)/, "", name); sub(/:any/, "", name); gsub(/[ \t]/, "", name)
                            if (name in depends) {
                                if (!(name in base)) { base[name] = 1; queue[++tail] = name }
                                break
                            }
                        }
                    }
                }
                for (name in base) print name
            }'
}

declare -A base
while read -r package; do base[$package]=1; done < <(base_packages)

notices_text=$(<"$notices")
missing=()
listed=0
from_base=0
for i in "${!libraries[@]}"; do
    name=${libraries[$i]##*/}
    package=
    while read -r path; do
        if [[ -n ${owner[$path]+x} ]]; then
            package=${owner[$path]}
            break
        fi
    done < <(candidates_of "$i")
    if [[ -n $package && -n ${base[$package]+x} ]]; then
        from_base=$((from_base + 1))
    elif [[ $notices_text == *"\`$name\`"* ]]; then
        listed=$((listed + 1))
    else
        missing+=("$name (${package:-no Debian package})")
    fi
done

echo "${#libraries[@]} libraries loaded by ${binaries[*]}:"
echo "  $from_base from the base system, $listed named in $notices, ${#missing[@]} missing"
if [[ ${#missing[@]} -gt 0 ]]; then
    printf '  missing from the notices: %s\n' "${missing[@]}" >&2
    exit 1
fi
