#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Makes the Debian package of a finished build tree, checks it with lintian, installs it into
# a freshly bootstrapped Debian 12 root with nothing but its Depends, asks the installed
# program for its version without a display, checks with ldd that the installed notices name
# every library it loads beyond the base system, and starts it there on the offscreen
# platform until the main window has painted once. Needs root and the Debian archive; when no
# root can be bootstrapped, the package is installed into this machine instead.
#
#   packaging/test-debian-package.sh BUILD_DIR
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD_DIR}")
source_dir=$(realpath "$(dirname "$0")/..")
mirror=${QUILVAR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[[ $(id -u) -eq 0 ]] || { echo "needs root (debootstrap, chroot, dpkg)" >&2; exit 1; }

QUILVAR_SETUP_EXTRA="debootstrap dpkg-dev file lintian" bash "$source_dir/scripts/setup.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || { echo "no CMAKE_PROJECT_VERSION in $build/CMakeCache.txt" >&2; exit 1; }

step() { printf '\n== %s\n' "$*"; }

step "cpack -G DEB"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB -B "$build/packages")
debs=("$build"/packages/quilvar_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one quilvar_*.deb in $build/packages" >&2; exit 1; }
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || { echo "the package's version is not $version" >&2; exit 1; }

step "lintian"
# Warnings are shown and accepted; an error fails the test.
lintian --fail-on error "$deb"

step "package contents"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
expected=(
    ./usr/bin/quilvar
    ./usr/share/applications/org.quilvar.Quilvar.desktop
    ./usr/share/metainfo/org.quilvar.Quilvar.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/org.quilvar.Quilvar.svg
    ./usr/share/doc/quilvar/copyright
    ./usr/share/doc/quilvar/changelog.gz
    ./usr/share/doc/quilvar/CHANGELOG.md
    ./usr/share/doc/quilvar/THIRD_PARTY_NOTICES.md
    ./usr/share/man/man1/quilvar.1.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.quilvar.Quilvar.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path" >&2; exit 1; }
done
if grep -qxF ./usr/share/quilvar/decree481.txt <<<"$contents"; then
    echo "all expected files present, with decree481.txt"
else
    echo "all expected files present; decree481.txt was not beside the project at configure time"
fi
[[ $(dpkg-deb --field "$deb" Depends) == *libqt6widgets6* ]] || { echo "Depends lacks Qt" >&2; exit 1; }
[[ $(dpkg-deb --field "$deb" Recommends) == *fonts-noto-cjk* ]] || { echo "Recommends lacks fonts-noto-cjk" >&2; exit 1; }

# The version and the notices of the installed program; $@ runs a command in the target system.
check_installed() {
    step "quilvar --version without a display"
    local answer
    answer=$("$@" env -i PATH=/usr/bin:/bin HOME=/root timeout 60 /usr/bin/quilvar --version)
    echo "$answer"
    [[ $(head -n 1 <<<"$answer") == "Quilvar $version" ]] || { echo "the installed program is not $version" >&2; exit 1; }
    step "the installed notices against ldd"
    "$@" bash /tmp/check-notices.sh /usr/share/doc/quilvar/THIRD_PARTY_NOTICES.md /usr/bin/quilvar
}

# Runs the installed program until its first paint; $@ runs a command in the target system.
start_program() {
    "$@" env -i PATH=/usr/bin:/bin HOME=/root QT_QPA_PLATFORM=offscreen \
        QUILVAR_QUIT_AFTER_FIRST_PAINT=1 QUILVAR_SETTINGS_DIR=/nonexistent-quilvar-settings \
        timeout 120 /usr/bin/quilvar
}

work=$(mktemp -d "$build/package-root.XXXXXX")
root=$work/root
cleanup() {
    if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
    rm -rf "$work"
}
trap cleanup EXIT

step "debootstrap bookworm from $mirror"
mkdir -p "$build/debootstrap-cache"
if debootstrap --variant=minbase --cache-dir="$build/debootstrap-cache" bookworm "$root" "$mirror" \
    >"$work/debootstrap.log" 2>&1; then
    mount -t proc proc "$root/proc"
    cp "$deb" "$source_dir/packaging/check-notices.sh" "$root/tmp/"
    step "apt-get install --no-install-recommends $(basename "$deb") (clean Debian 12 root)"
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    chroot "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")"
    check_installed chroot "$root"
    step "start /usr/bin/quilvar until its first paint (clean Debian 12 root)"
    start_program chroot "$root"
else
    tail -n 20 "$work/debootstrap.log" >&2
    echo "debootstrap could not make a Debian root: installing the package into THIS machine instead" >&2
    step "apt-get install --no-install-recommends $(basename "$deb") (this machine)"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
    cp "$source_dir/packaging/check-notices.sh" /tmp/check-notices.sh
    check_installed
    step "start /usr/bin/quilvar until its first paint (this machine)"
    start_program
fi
echo "quilvar $version installed, named its version, its notices cover what it loads; it started, painted its main window and exited with 0"
