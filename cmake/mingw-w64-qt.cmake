# SPDX-License-Identifier: Apache-2.0
# mingw-w64.cmake for programs that use Qt's DLLs: the C++ runtime comes from its DLLs
# too (libstdc++-6, libgcc_s_seh-1, libwinpthread-1), so that the program and Qt share
# one copy of it. Used to build Qt itself and, chained by Qt's qt.toolchain.cmake, the
# Windows program and its tests.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
