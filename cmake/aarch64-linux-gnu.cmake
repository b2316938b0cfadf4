# SPDX-License-Identifier: Apache-2.0
# Cross-compiles for 64-bit ARM Linux (Debian's arm64) with Debian's cross toolchain
# (crossbuild-essential-arm64) against the arm64 libraries that multiarch installs beside
# this machine's own (dpkg --add-architecture arm64; qt6-base-dev:arm64 and the rest).
# scripts/arm64-build.sh installs them and uses this file:
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(QUILVAR_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${QUILVAR_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUILVAR_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QUILVAR_CROSS_TRIPLET})

# With multiarch the target's root is this machine's own: arm64 libraries and package files
# are told apart by their directory (lib/aarch64-linux-gnu), and Qt's moc, rcc and uic are
# this machine's programs, which qt6-base-dev:arm64 names by their arch-independent paths.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the arm64 .pc files only; Debian's pkg-config has no aarch64 wrapper of
# its own unless dpkg-dev's cross tools are set up for it.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${QUILVAR_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# CTest and GoogleTest's test discovery run the arm64 programs through QEMU's user-mode
# emulator, which finds the arm64 loader and libraries in this machine's root.
find_program(QUILVAR_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(QUILVAR_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILVAR_QEMU_AARCH64})
endif()

# GCC 12 reports impossible overlaps in inlined std::string concatenation (its bug 105329).
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-restrict")
