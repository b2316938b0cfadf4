# SPDX-License-Identifier: Apache-2.0
# The program's version as the rest of the build uses it: QUILVAR_VERSION ("16.0"), its
# numeric parts, the four-part forms of a Windows VERSIONINFO resource ("16,0,0,0") and of
# an installer ("16.0.0.0"), the release date and the copyright line; the header
# quilvar_version.h with the version and copyright for the program (target
# quilvar_version), and version.nsh for the installer, both in QUILVAR_GENERATED_DIR.

set(QUILVAR_VERSION ${PROJECT_VERSION})
set(QUILVAR_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
if("${PROJECT_VERSION_MINOR}" STREQUAL "")
    set(QUILVAR_VERSION_MINOR 0)
else()
    set(QUILVAR_VERSION_MINOR ${PROJECT_VERSION_MINOR})
endif()
if("${PROJECT_VERSION_PATCH}" STREQUAL "")
    set(QUILVAR_VERSION_PATCH 0)
else()
    set(QUILVAR_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
set(QUILVAR_VERSION_RC "${QUILVAR_VERSION_MAJOR},${QUILVAR_VERSION_MINOR},${QUILVAR_VERSION_PATCH},0")
set(QUILVAR_VERSION_FOUR "${QUILVAR_VERSION_MAJOR}.${QUILVAR_VERSION_MINOR}.${QUILVAR_VERSION_PATCH}.0")

if(NOT QUILVAR_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "QUILVAR_RELEASE_DATE must be YYYY-MM-DD, not '${QUILVAR_RELEASE_DATE}'")
endif()
set(QUILVAR_RELEASE_YEAR ${CMAKE_MATCH_1})
set(_month_text ${CMAKE_MATCH_2})
set(_day_text ${CMAKE_MATCH_3})
set(QUILVAR_COPYRIGHT "Copyright ${QUILVAR_RELEASE_YEAR} the Quilvar developers")

# The release date as RFC 5322 wants it in a Debian changelog ("Tue, 15 Dec 2026"): the
# weekday by Sakamoto's method.
math(EXPR _year "${QUILVAR_RELEASE_YEAR}")
math(EXPR _month "${_month_text}")
math(EXPR _day "${_day_text}")
set(_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR _index "${_month} - 1")
list(GET _offsets ${_index} _offset)
if(_month LESS 3)
    math(EXPR _year "${_year} - 1")
endif()
math(EXPR _weekday "(${_year} + ${_year} / 4 - ${_year} / 100 + ${_year} / 400 + ${_offset} + ${_day}) % 7")
set(_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _weekdays ${_weekday} _weekday_name)
list(GET _months ${_index} _month_name)
set(QUILVAR_RELEASE_DATE_RFC5322 "${_weekday_name}, ${_day_text} ${_month_name} ${QUILVAR_RELEASE_YEAR}")

set(QUILVAR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quilvar_version.h.in ${QUILVAR_GENERATED_DIR}/quilvar_version.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.nsh.in ${QUILVAR_GENERATED_DIR}/version.nsh @ONLY)
add_library(quilvar_version INTERFACE)
target_include_directories(quilvar_version INTERFACE ${QUILVAR_GENERATED_DIR})
