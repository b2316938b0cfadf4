# SPDX-License-Identifier: Apache-2.0
# Runs the built program with --version, --help and an unknown option, with no display and
# no Qt platform named, and checks what it prints and its exit status.
#
#   cmake -DQUILVAR=<executable> -DVERSION=<version> -P command_line.cmake

cmake_minimum_required(VERSION 3.25)

unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

# name | argument | exit status | regular expression for stdout | for stderr
set(cases
    "version|--version|0|^Quilvar ${VERSION}\n.*Apache License.*THIRD_PARTY_NOTICES.md|^$"
    "help|--help|0|^用法：quilvar.*Usage: quilvar.*--version.*QUILVAR_SETTINGS_DIR|^$"
    "unknown option|--bogus|2|^$|^quilvar: 未知选项 / unknown option: --bogus\n\n用法：quilvar.*Usage: quilvar")
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 argument)
    list(GET fields 2 expected_status)
    list(GET fields 3 expected_out)
    list(GET fields 4 expected_err)
    execute_process(COMMAND "${QUILVAR}" ${argument} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err TIMEOUT 20)
    if(NOT status STREQUAL expected_status OR NOT out MATCHES "${expected_out}" OR NOT err MATCHES "${expected_err}")
        message(SEND_ERROR "${name}: quilvar ${argument} exited with ${status} (expected ${expected_status})\n"
            "stdout:\n${out}\nstderr:\n${err}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "quilvar answers --version, --help and an unknown option without a display")
endif()
