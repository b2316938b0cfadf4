# SPDX-License-Identifier: Apache-2.0
# Checks that every source file of the tree starts with its license identifier:
#   C and C++ sources and headers (*.c, *.cc, *.cpp, *.cxx, *.h, *.hh, *.hpp, *.hxx, *.h.in):
#     first line "// SPDX-License-Identifier: Apache-2.0"
#   CMakeLists.txt, *.cmake, *.cmake.in:
#     first line "# SPDX-License-Identifier: Apache-2.0"
#   shell scripts (*.sh, *.bash, and files without an extension that start with a #! line
#   naming sh, bash or dash):
#     "# SPDX-License-Identifier: Apache-2.0" on the line after the #! line, or first
# Left out: the build trees and other ignored top-level directories (build*, out, .git,
# .cache), third-party directories (third_party, 3rdparty, external, vendor) and the fuzz
# corpora, which are data.
#
#   cmake -DSOURCE_DIR=<tree> -P spdx.cmake                 check the tree
#   cmake -DSELF_TEST_DIR=<scratch directory> -P spdx.cmake  check the check on sample files

cmake_minimum_required(VERSION 3.25)

set(QUILVAR_SPDX "SPDX-License-Identifier: Apache-2.0")

# The first two lines of a file, without line endings.
function(quilvar_head_lines path out_first out_second)
    file(STRINGS "${path}" lines LIMIT_COUNT 2)
    list(LENGTH lines count)
    set(first "")
    set(second "")
    if(count GREATER 0)
        list(GET lines 0 first)
    endif()
    if(count GREATER 1)
        list(GET lines 1 second)
    endif()
    string(REGEX REPLACE "\r$" "" first "${first}")
    string(REGEX REPLACE "\r$" "" second "${second}")
    set(${out_first} "${first}" PARENT_SCOPE)
    set(${out_second} "${second}" PARENT_SCOPE)
endfunction()

# Sets out_var to the relative paths under root whose identifier is missing or wrong.
function(quilvar_spdx_violations root out_var)
    file(GLOB top LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*" "${root}/.*")
    set(files)
    foreach(entry IN LISTS top)
        if(entry MATCHES "^(build.*|out|\\.git|\\.cache)$")
            continue()
        endif()
        if(IS_DIRECTORY "${root}/${entry}")
            file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/${entry}/*")
            list(APPEND files ${found})
        else()
            list(APPEND files "${entry}")
        endif()
    endforeach()

    set(violations)
    foreach(path IN LISTS files)
        if(path MATCHES "(^|/)(third_party|3rdparty|external|vendor)/" OR path MATCHES "^fuzz/corpus/")
            continue()
        endif()
        get_filename_component(name "${path}" NAME)
        set(expected "")
        set(shell FALSE)
        if(name MATCHES "\\.(c|cc|cpp|cxx|h|hh|hpp|hxx)$" OR name MATCHES "\\.h\\.in$")
            set(expected "// ${QUILVAR_SPDX}")
        elseif(name STREQUAL "CMakeLists.txt" OR name MATCHES "\\.cmake(\\.in)?$")
            set(expected "# ${QUILVAR_SPDX}")
        elseif(name MATCHES "\\.(sh|bash)$")
            set(shell TRUE)
        elseif(NOT name MATCHES "\\.")
            quilvar_head_lines("${root}/${path}" first second)
            if(first MATCHES "^#!.*[/ ](sh|bash|dash)( |$)")
                set(shell TRUE)
            endif()
        endif()
        if(shell)
            set(expected "# ${QUILVAR_SPDX}")
        endif()
        if(expected STREQUAL "")
            continue()
        endif()

        quilvar_head_lines("${root}/${path}" first second)
        if(shell AND first MATCHES "^#!")
            set(line "${second}")
        else()
            set(line "${first}")
        endif()
        if(NOT line STREQUAL expected)
            list(APPEND violations "${path}")
        endif()
    endforeach()
    list(SORT violations)
    set(${out_var} "${violations}" PARENT_SCOPE)
endfunction()

if(DEFINED SELF_TEST_DIR)
    # Each sample is named after whether it should pass.
    set(root "${SELF_TEST_DIR}/spdx-samples")
    file(REMOVE_RECURSE "${root}")
    set(good "// ${QUILVAR_SPDX}\n")
    set(hash "# ${QUILVAR_SPDX}\n")
    file(WRITE "${root}/ok.cpp" "${good}// The module.\n")
    file(WRITE "${root}/ok-crlf.h" "// ${QUILVAR_SPDX}\r\n#pragma once\r\n")
    file(WRITE "${root}/ok_version.h.in" "${good}")
    file(WRITE "${root}/CMakeLists.txt" "${hash}add_subdirectory(sub)\n")
    file(WRITE "${root}/ok.cmake" "${hash}")
    file(WRITE "${root}/ok-shebang.sh" "#!/usr/bin/env bash\n${hash}set -e\n")
    file(WRITE "${root}/ok-plain.sh" "${hash}echo sourced\n")
    file(WRITE "${root}/ci/ok-run" "#!/bin/sh\n${hash}")
    file(WRITE "${root}/notes.md" "no identifier needed\n")
    file(WRITE "${root}/ci/data" "no identifier needed\n")
    file(WRITE "${root}/fuzz/corpus/seed/bad-but-data.cpp" "int main() {}\n")
    file(WRITE "${root}/third_party/lib/bad-but-theirs.h" "#pragma once\n")
    file(WRITE "${root}/build-x/bad-but-built.cpp" "int x;\n")
    file(WRITE "${root}/sub/CMakeLists.txt" "add_library(x x.cpp)\n")
    file(WRITE "${root}/sub/bad-missing.cpp" "int f();\n")
    file(WRITE "${root}/sub/bad-second-line.h" "#pragma once\n${good}")
    file(WRITE "${root}/sub/bad-hash.cpp" "${hash}")
    file(WRITE "${root}/sub/bad-slashes.cmake" "${good}")
    file(WRITE "${root}/sub/bad-other-license.cpp" "// SPDX-License-Identifier: MIT\n")
    file(WRITE "${root}/sub/bad-shebang-only.sh" "#!/bin/bash\nset -e\n${hash}")
    file(WRITE "${root}/sub/bad-run" "#!/usr/bin/env bash\necho\n")
    quilvar_spdx_violations("${root}" found)
    set(expected sub/CMakeLists.txt sub/bad-hash.cpp sub/bad-missing.cpp
        sub/bad-other-license.cpp sub/bad-run sub/bad-second-line.h sub/bad-shebang-only.sh
        sub/bad-slashes.cmake)
    list(SORT expected)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "the check flags\n  ${found}\nbut should flag\n  ${expected}")
    endif()
    message(STATUS "the check flags exactly the samples it should")
    return()
endif()

if(NOT DEFINED SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P spdx.cmake")
endif()
quilvar_spdx_violations("${SOURCE_DIR}" violations)
list(LENGTH violations count)
if(count GREATER 0)
    list(JOIN violations "\n  " listing)
    message(FATAL_ERROR "${count} source files lack their SPDX line "
        "(\"// ${QUILVAR_SPDX}\" or \"# ${QUILVAR_SPDX}\", after the #! line in scripts):\n  ${listing}")
endif()
message(STATUS "every source file starts with its SPDX line")
