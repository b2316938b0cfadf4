# SPDX-License-Identifier: Apache-2.0
# Checks that CHANGELOG.md has the section of the version CMake builds, headed
# "## <version> — <release date>", below its "Unreleased" section if there is one.
#
#   cmake -DCHANGELOG=<CHANGELOG.md> -DVERSION=<version> -DRELEASE_DATE=<YYYY-MM-DD> -P changelog.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${CHANGELOG}" headings REGEX "^## " ENCODING UTF-8)
set(expected "## ${VERSION} — ${RELEASE_DATE}")
list(FIND headings "${expected}" index)
if(index LESS 0)
    list(JOIN headings "\n  " listing)
    message(FATAL_ERROR "${CHANGELOG} has no section \"${expected}\"; its sections:\n  ${listing}")
endif()
if(index GREATER 1)
    message(FATAL_ERROR "\"${expected}\" is not the newest release in ${CHANGELOG}")
endif()
message(STATUS "${CHANGELOG} has the section of ${VERSION}")
