#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages that building and testing Quilvar needs, only those
# that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl1-mesa-dev qt6-translations-l10n
    libsimpleini-dev
    nlohmann-json3-dev
    libgtest-dev libbenchmark-dev
    fonts-noto-cjk fonts-arphic-uming
    clang-format-14
    poppler-utils unzip
)
if [[ "${QUILVAR_SETUP_EXTRA:-}" != "" ]]; then
    read -r -a extra <<<"$QUILVAR_SETUP_EXTRA"
    packages+=("${extra[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
else
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
