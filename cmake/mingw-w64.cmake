# SPDX-License-Identifier: Apache-2.0
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threading variant,
# whose libstdc++ has <filesystem> and std::random_device).
#   cmake -S . -B build/mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DQUILVAR_BUILD_UI=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILVAR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILVAR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILVAR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILVAR_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILVAR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables: no libstdc++, libgcc or winpthread DLLs to carry along.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Lets CTest run the test programs through Wine where it is installed.
find_program(QUILVAR_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(QUILVAR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILVAR_WINE})
endif()

# GCC 12 reports impossible overlaps in inlined std::string concatenation (its bug 105329).
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-restrict")
