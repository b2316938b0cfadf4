#!/usr/bin/env bash
# Makes the Debian package of a finished build tree, installs it into a freshly bootstrapped
# Debian 12 root with nothing but its Depends, and starts the installed program there on the
# offscreen platform until the main window has painted once. Needs root and the Debian archive;
# when no root can be bootstrapped, the package is installed into this machine instead.
#
#   packaging/test-debian-package.sh BUILD_DIR
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD_DIR}")
source_dir=$(realpath "$(dirname "$0")/..")
mirror=${QUILVAR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[[ $(id -u) -eq 0 ]] || { echo "needs root (debootstrap, chroot, dpkg)" >&2; exit 1; }

QUILVAR_SETUP_EXTRA="debootstrap dpkg-dev file" bash "$source_dir/scripts/setup.sh"

step() { printf '\n== %s\n' "$*"; }

step "cpack -G DEB"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB -B "$build/packages")
debs=("$build"/packages/quilvar_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one quilvar_*.deb in $build/packages" >&2; exit 1; }
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends

step "package contents"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
expected=(
    ./usr/bin/quilvar
    ./usr/share/applications/org.quilvar.Quilvar.desktop
    ./usr/share/metainfo/org.quilvar.Quilvar.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/org.quilvar.Quilvar.svg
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
    cp "$deb" "$root/tmp/"
    step "apt-get install --no-install-recommends $(basename "$deb") (clean Debian 12 root)"
    chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    chroot "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")"
    step "start /usr/bin/quilvar until its first paint (clean Debian 12 root)"
    start_program chroot "$root"
else
    tail -n 20 "$work/debootstrap.log" >&2
    echo "debootstrap could not make a Debian root: installing the package into THIS machine instead" >&2
    step "apt-get install --no-install-recommends $(basename "$deb") (this machine)"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
    step "start /usr/bin/quilvar until its first paint (this machine)"
    start_program
fi
echo "quilvar started, painted its main window and exited with 0"
