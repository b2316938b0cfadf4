#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds Quilvar for arm64 (64-bit ARM Linux) on Debian 12 and tests it under QEMU.
#
# 1. Debian's cross toolchain, QEMU and the build dependencies for arm64 beside this
#    machine's own (multiarch: dpkg --add-architecture arm64; packaging/arm64/packages).
# 2. The program and its core, settings and x87 tests, in release, through
#    cmake/aarch64-linux-gnu.cmake (build/arm64, QUILVAR_ARM64_BUILD_DIR).
# 3. Under qemu-user: the three test programs, what core shows for 20000 inputs against the
#    same program built for this machine, `quilvar --version` and the program to its first
#    paint on the offscreen platform.
# 4. quilvar_<version>_arm64.deb through CPack, its Depends from dpkg-shlibdeps for arm64,
#    checked by lintian.
# 5. A Debian 12 arm64 root made by debootstrap and kept in ~/.cache/quilvar, the package
#    installed there with apt, and there `quilvar --version`, the notices against ldd and
#    the first paint.
#
# Needs root (debootstrap, chroot). QUILVAR_ARM64_EMULATION says how the root runs arm64
# programs; by default the first of these that works here:
#   binfmt     this machine's binfmt_misc has a handler for arm64 programs;
#   namespace  a user namespace of its own, with a binfmt_misc of its own that runs them
#              through the static QEMU (Linux 6.7 and later); nothing changes outside it;
#   explicit   no binfmt_misc: the root is debootstrap's first stage, the package and its
#              Depends are unpacked into it, and the program is started through a copy of
#              the static QEMU in the root.
set -euo pipefail
# Read in full before it runs, so that an edit during a long build does not disturb it.
{
cd "$(dirname "$0")/.."
repo=$PWD
[[ $(id -u) -eq 0 ]] || { echo "needs root (debootstrap, chroot)" >&2; exit 1; }

started=$SECONDS
total_started=$SECONDS
phase() { echo "$1 in $((SECONDS - started)) s"; started=$SECONDS; }

# 1. The arm64 packages are installed beside this machine's; Multi-Arch: same libraries
#    must have the same version in both, so apt may first bring this machine's up to date.
echo "== Debian packages for the arm64 build"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
fi
mapfile -t packages < <(grep -v -e '^#' -e '^$' packaging/arm64/packages)
QUILVAR_SETUP_EXTRA="${packages[*]}" bash scripts/setup.sh
phase "Packages in place"

jobs=${QUILVAR_JOBS:-$(nproc)}
build=$(realpath -m "${QUILVAR_ARM64_BUILD_DIR:-build/arm64}")
reference=$build-amd64
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quilvar
mirror=${QUILVAR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
qemu=$(command -v qemu-aarch64-static)

# 2. The program and the test programs for arm64. CPack installs what is built and builds
#    nothing itself, so that the UI tests, which are not run under emulation, are left out.
echo "== Building Quilvar for arm64 in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/aarch64-linux-gnu.cmake" \
    -DQUILVAR_BUILD_UI=ON -DQUILVAR_BUILD_TESTS=ON -DQUILVAR_BUILD_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$jobs" --target quilvar quilvar_core_tests quilvar_settings_tests \
    quilvar_x87_tests quilvar_core_figures
# The figures program once more, for this machine, to compare the arm64 one with.
cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILVAR_BUILD_UI=OFF \
    -DQUILVAR_BUILD_TESTS=ON -DQUILVAR_BUILD_BENCH=OFF >"$reference.configure.log" 2>&1 \
    || { cat "$reference.configure.log" >&2; exit 1; }
cmake --build "$reference" --parallel "$jobs" --target quilvar_core_figures
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || { echo "no CMAKE_PROJECT_VERSION in $build/CMakeCache.txt" >&2; exit 1; }
phase "Quilvar and its tests built"

# The root is copied and removed in full on each run: in memory where there is room.
scratch=${TMPDIR:-/tmp}
if [[ -d /dev/shm && $(df --output=avail -k /dev/shm 2>/dev/null | tail -n 1) -gt 2000000 ]]; then
    scratch=/dev/shm
fi
work=$(mktemp -d "$scratch/quilvar-arm64.XXXXXX")
trap 'rm -rf "$work"' EXIT

passed=0
failed=()
# check NAME COMMAND...: runs the command, counts it and says how long it took.
check() {
    local name=$1 began=$SECONDS
    shift
    printf '\n== %s\n' "$name"
    if "$@"; then
        passed=$((passed + 1))
        echo "($((SECONDS - began)) s)"
    else
        echo "FAILED: $name ($((SECONDS - began)) s)"
        failed+=("$name")
    fi
}

# 3. Multiarch puts the arm64 loader and libraries in this machine's root, where QEMU finds
#    them by itself: it needs no -L. The settings tests must not see this machine's settings.
on_qemu() { timeout 600 env -u QUILVAR_SETTINGS_DIR -u QUILVAR_DATA_DIR "$qemu" "$@"; }
test_counts=()
run_tests() { # name program
    local log=$work/$1.log
    on_qemu "$build/bin/$2" --gtest_brief=1 >"$log" 2>&1 || { cat "$log"; return 1; }
    local count
    count=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$log")
    echo "$count passed"
    test_counts+=("$1 $count")
}
check "core tests" run_tests core quilvar_core_tests
check "settings tests" run_tests settings quilvar_settings_tests
check "x87 arithmetic tests" run_tests x87 quilvar_x87_tests

# Everything quadruple precision that core calls is one of x87/'s routines, a conversion
# that is exact either way, floorl, or the writing of a long double as decimal digits.
# Anything else (powl, the reading of a long double from text) would round differently
# from the x87 and must be added to x87/ first.
covered_calls() {
    local calls unknown libm
    calls=$(aarch64-linux-gnu-nm -u --format=just-symbols "$build/core/libquilvar_core.a" 2>/dev/null | sort -u)
    local routines='^__(float(un)?[sdt]itf|[a-z]+tf[0-9])$'
    unknown=$(grep -E "$routines" <<<"$calls" | grep -vxE \
        '__(add|sub|mul|div)tf3|__(eq|ne|lt|le|gt|ge|unord)tf2|__trunctf[sd]f2|__fix(uns)?tf[sd]i|__extend[sd]ftf2|__float(un)?[sd]itf' \
        || true)
    # libm's long double functions are those whose name without the final l is one of its
    # functions too; the exact ones give the same on both.
    libm=$(aarch64-linux-gnu-nm -D --defined-only --format=just-symbols /usr/lib/aarch64-linux-gnu/libm.so.6 \
        | sed 's/@.*//' | sort -u)
    while read -r name; do
        [[ $name == *l ]] && grep -qx "${name%l}" <<<"$libm" && grep -qx "$name" <<<"$libm" \
            && ! grep -qxE '(floor|ceil|trunc|round|fabs|fmod)l' <<<"$name" && unknown+=$'\n'"$name"
    done <<<"$calls"
    unknown+=$'\n'$(c++filt <<<"$calls" | grep -E 'strtold|stold|from_chars\(.*long double|_M_extract<long double>' || true)
    unknown=$(sed '/^$/d' <<<"$unknown")
    if [[ -n $unknown ]]; then
        echo "core calls what x87/ does not cover:"
        echo "$unknown"
        return 1
    fi
    echo "$(grep -cE "$routines" <<<"$calls") quadruple-precision routines, all covered"
}
check "core's long double calls, all rounded as on amd64" covered_calls

same_figures() {
    "$reference/bin/quilvar_core_figures" >"$work/figures-amd64.txt"
    on_qemu "$build/bin/quilvar_core_figures" >"$work/figures-arm64.txt"
    if ! cmp -s "$work/figures-amd64.txt" "$work/figures-arm64.txt"; then
        diff "$work/figures-amd64.txt" "$work/figures-arm64.txt" | cut -c1-300 | head -n 20
        return 1
    fi
    echo "$(wc -l <"$work/figures-amd64.txt") lines, $(du -h "$work/figures-amd64.txt" | cut -f1), the same bytes"
}
check "core's figures for 20000 inputs, the same as on amd64" same_figures

# version_says COMMAND...: the command prints the version on its first line.
version_says() {
    local answer
    answer=$("$@") || { echo "exit status $?"; return 1; }
    echo "$answer" | head -n 2
    [[ $(head -n 1 <<<"$answer") == "Quilvar $version" ]] || { echo "not Quilvar $version"; return 1; }
}
check "quilvar --version" version_says on_qemu "$build/bin/quilvar" --version
check "the program to its first paint (offscreen)" env QT_QPA_PLATFORM=offscreen QUILVAR_QUIT_AFTER_FIRST_PAINT=1 \
    QUILVAR_SETTINGS_DIR=/nonexistent-quilvar-settings timeout 120 "$qemu" "$build/bin/quilvar"
phase "Tested under QEMU"

# 4. The package, named and computed for arm64 by cmake/Packaging.cmake.
echo
echo "== cpack -G DEB"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB -B "$build/packages" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$build/packages/quilvar_${version}_arm64.deb
[[ -f $deb ]] || { echo "cpack made no $(basename "$deb"):" >&2; ls "$build/packages" >&2; exit 1; }
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
package_fields() {
    [[ $(dpkg-deb --field "$deb" Architecture) == arm64 ]] || { echo "not Architecture: arm64"; return 1; }
    [[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || { echo "not Version: $version"; return 1; }
    [[ $(dpkg-deb --field "$deb" Depends) == *libqt6widgets6* ]] || { echo "Depends lacks Qt"; return 1; }
    echo "arm64, version $version, Depends names Qt"
}
check "the package's fields" package_fields
check "lintian" lintian --fail-on error "$deb"
phase "Packed"

# 5. A Debian 12 arm64 root. A root that runs arm64 programs is bootstrapped once, its
#    second stage under emulation, and each run installs the package into a copy of it;
#    the downloaded packages are kept beside it for the next root and the next install.
binfmt_rule=":quilvar-aarch64:M::\x7f\x45\x4c\x46\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00"
binfmt_rule+=":\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$qemu:F"
# in_own_binfmt COMMAND...: the command in a user namespace of its own with every user and
# group ID the same as outside, whose own binfmt_misc runs arm64 programs through QEMU
# (F: QEMU is opened now, so that it need not be inside a chroot). Its mounts end with it.
in_own_binfmt() {
    unshare --user --mount --propagation private -- bash -c '
        until [[ -n $(cat /proc/self/gid_map) ]]; do sleep 0.01; done
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null \
            && printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register || exit 125
        shift
        exec "$@"' _ "$binfmt_rule" "$@" &
    local pid=$! self tries=0
    self=$(readlink /proc/self/ns/user)
    while [[ $(readlink "/proc/$pid/ns/user" 2>/dev/null || true) == "$self" ]] && ((tries++ < 500)); do
        sleep 0.01
    done
    if ! { echo "0 0 4294967295" >"/proc/$pid/uid_map" && echo "0 0 4294967295" >"/proc/$pid/gid_map"; } 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 125
    fi
    wait "$pid"
}

mode=${QUILVAR_ARM64_EMULATION:-}
if [[ -z $mode ]]; then
    if "$build/bin/quilvar" --version >/dev/null 2>&1; then
        mode=binfmt
    elif in_own_binfmt "$build/bin/quilvar" --version >/dev/null 2>&1; then
        mode=namespace
    else
        mode=explicit
    fi
fi
case $mode in
binfmt)
    echo "arm64 programs run through this machine's binfmt_misc"
    emulated() { unshare --mount --propagation private -- "$@"; }
    ;;
namespace)
    echo "No binfmt_misc handler for arm64 programs here: the root runs in a user namespace with a binfmt_misc of its own"
    emulated() { in_own_binfmt "$@"; }
    ;;
explicit)
    echo "No binfmt_misc for arm64 programs here: the root is unpacked, and its programs run through QEMU explicitly"
    emulated() { unshare --mount --propagation private -- "$@"; }
    ;;
*)
    echo "QUILVAR_ARM64_EMULATION is binfmt, namespace or explicit, not $mode" >&2
    exit 1
    ;;
esac

debs=$cache/debian12-arm64-debs
mkdir -p "$debs"
if [[ $mode == explicit ]]; then
    root_cache=$cache/debian12-arm64-unpacked
    stage="first stage"
else
    root_cache=$cache/debian12-arm64-root
    stage="both stages"
fi
stamp="debootstrap $(dpkg-query -W -f='${Version}' debootstrap) bookworm arm64 minbase $mirror, $stage"

# in_root ROOT COMMAND...: the command in the root, with /proc, under emulation.
chroot_with_proc='mount --rbind /proc "$0/proc" && exec /usr/sbin/chroot "$0" "$@"'
in_root() {
    emulated bash -c "$chroot_with_proc" "$@"
}

make_root() {
    local new=$root_cache.new
    rm -rf "$new" "$root_cache"
    echo "debootstrap --foreign bookworm arm64 from $mirror"
    debootstrap --foreign --arch=arm64 --variant=minbase --cache-dir="$debs" bookworm "$new" "$mirror" \
        >"$work/debootstrap.log" 2>&1 || { tail -n 30 "$work/debootstrap.log" >&2; return 1; }
    cp "$qemu" "$new/usr/bin/"
    if [[ $mode != explicit ]]; then
        # A throwaway root: dpkg need not wait for every file to reach the disk.
        echo force-unsafe-io >"$new/etc/dpkg/dpkg.cfg.d/quilvar-unsafe-io"
        echo "debootstrap --second-stage under emulation"
        # container=lxc: in a user namespace debootstrap cannot make device files, and
        # the first stage made them.
        in_root "$new" /usr/bin/env container=lxc /debootstrap/debootstrap --second-stage \
            >"$work/second-stage.log" 2>&1 || { tail -n 30 "$work/second-stage.log" >&2; return 1; }
    fi
    printf '%s\n' "$stamp" >"$new/quilvar-root-stamp"
    mv "$new" "$root_cache"
}

if [[ -f $root_cache/quilvar-root-stamp && $(cat "$root_cache/quilvar-root-stamp") == "$stamp" ]]; then
    echo "== Debian 12 arm64 root from the cache: $root_cache"
else
    echo "== Bootstrapping a Debian 12 arm64 root into $root_cache"
    make_root
    phase "Root bootstrapped ($(du -sh "$root_cache" | cut -f1))"
fi

root=$work/root
cp -a "$root_cache" "$root"
cp "$deb" "$repo/packaging/check-notices.sh" "$root/tmp/"
archives=$root/var/cache/apt/archives
mkdir -p "$archives"
find "$debs" -maxdepth 1 -name '*.deb' -exec cp -t "$archives/" {} +
keep_downloads() {
    find "$archives" -maxdepth 1 -name '*.deb' ! -name 'quilvar_*' -exec cp -n -t "$debs/" {} +
}

# run_installed [VARIABLE=VALUE...] -- [ARGUMENT...]: the installed program in the root, in
# an environment of nothing else, without a display; without binfmt_misc through QEMU.
run_installed() {
    local environment=()
    while [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    local program=(/usr/bin/quilvar)
    [[ $mode == explicit ]] && program=(/usr/bin/qemu-aarch64-static "${program[@]}")
    emulated env -i PATH=/usr/bin:/bin HOME=/root "${environment[@]}" timeout 120 \
        bash -c "$chroot_with_proc" "$root" "${program[@]}" "$@"
}
version_in_root() { run_installed -- --version; }
first_paint_in_root() {
    run_installed QT_QPA_PLATFORM=offscreen QUILVAR_QUIT_AFTER_FIRST_PAINT=1 \
        QUILVAR_SETTINGS_DIR=/nonexistent-quilvar-settings --
}

if [[ $mode == explicit ]]; then
    # Without binfmt_misc neither dpkg nor apt can run in the root: this machine's apt
    # resolves the package's Depends against the root's Debian 12 arm64, and what it
    # downloads is unpacked into the root.
    apt_for_root=(apt-get -q -o Dir="$root" -o Dir::Bin::dpkg=/usr/bin/dpkg
        -o Dir::Bin::Methods=/usr/lib/apt/methods -o Dir::Cache::archives="$archives"
        -o Dir::State::status="$root/var/lib/dpkg/status" -o APT::Architecture=arm64
        -o APT::Architectures=arm64 -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
    unpack_with_depends() {
        # Without the mirror, the lists of an earlier run serve.
        "${apt_for_root[@]}" update >"$work/apt.log" 2>&1 || echo "apt-get update failed; the lists at hand serve"
        # What apt would install in the root, as NAME VERSION; downloaded, then unpacked.
        local chosen
        chosen=$("${apt_for_root[@]}" install -s --no-install-recommends "$deb" 2>>"$work/apt.log" \
            | sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1 \2/p')
        "${apt_for_root[@]}" install -y --download-only --no-install-recommends "$deb" \
            >>"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }
        local name package_version file count=0
        while read -r name package_version; do
            [[ $name == quilvar ]] && continue
            # Archive file names write an epoch's colon as %3a.
            file=$(find "$archives" -maxdepth 1 -name "${name%%:*}_${package_version//:/%3a}_*.deb" | head -n 1)
            [[ -n $file ]] || { echo "apt downloaded no $name $package_version"; return 1; }
            dpkg-deb -x "$file" "$root"
            count=$((count + 1))
        done <<<"$chosen"
        dpkg-deb -x "$deb" "$root"
        echo "unpacked the package and the $count packages apt chose for it on debootstrap's first stage"
    }
    check "the package and its Depends unpacked (Debian 12 arm64, first stage)" unpack_with_depends
    keep_downloads
    check "quilvar --version in the root, through QEMU" version_says version_in_root
    check "the program to its first paint in the root, through QEMU (offscreen)" first_paint_in_root
    echo "Not checked without binfmt_misc: the notices against ldd, which runs the root's programs"
else
    install_package() {
        local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends
            "/tmp/$(basename "$deb")")
        # The root's package lists date from its bootstrap; newer ones when they no longer match.
        in_root "$root" "${install[@]}" >"$work/install.log" 2>&1 && return 0
        in_root "$root" apt-get update -q >"$work/install.log" 2>&1 && in_root "$root" "${install[@]}" \
            >"$work/install.log" 2>&1 && return 0
        cat "$work/install.log"
        return 1
    }
    check "apt-get install --no-install-recommends (Debian 12 arm64 root)" install_package
    grep -E '^(Setting up|[0-9]+ upgraded)' "$work/install.log" | tail -n 1
    keep_downloads
    check "quilvar --version in the root" version_says version_in_root
    check "the installed notices against ldd in the root" in_root "$root" bash /tmp/check-notices.sh \
        /usr/share/doc/quilvar/THIRD_PARTY_NOTICES.md /usr/bin/quilvar
    check "the program to its first paint in the root (offscreen)" first_paint_in_root
fi
phase "Tested in a Debian 12 arm64 root"

echo
echo "arm64 package: $deb"
echo "Tests under QEMU: ${test_counts[*]}"
echo "All steps in $((SECONDS - total_started)) s"
if [[ ${#failed[@]} -eq 0 ]]; then
    echo "arm64: $passed passed, 0 failed"
else
    echo "Failed for arm64: ${failed[*]}"
    echo "arm64: $passed passed, ${#failed[@]} failed"
    exit 1
fi
exit
}
