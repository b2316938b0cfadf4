# SPDX-License-Identifier: Apache-2.0
# Desktop integration and documents for installations, and the packages CPack makes from
# an installation: `cpack -G DEB` in a build tree. The program itself and its data file are
# installed by ui/CMakeLists.txt.

set(QUILVAR_APP_ID org.quilvar.Quilvar)

set(QUILVAR_PACKAGE_MAINTAINER "Quilvar developers <developers@quilvar.org>"
    CACHE STRING "Maintainer named in the packages")

# The license, the notices and the changelog go beside the executable on Windows and to
# share/doc/quilvar elsewhere. The build tree gets the notices in the same place as an
# installation on Linux, so that the program run from build/bin finds them.
if(WIN32)
    set(QUILVAR_DOC_INSTALL_DIR ${CMAKE_INSTALL_BINDIR})
else()
    set(QUILVAR_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/quilvar)
endif()
configure_file(${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES.md
    ${PROJECT_BINARY_DIR}/share/doc/quilvar/THIRD_PARTY_NOTICES.md COPYONLY)
if(QUILVAR_BUILD_UI)
    install(FILES ${PROJECT_SOURCE_DIR}/THIRD_PARTY_NOTICES.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${QUILVAR_DOC_INSTALL_DIR})
    if(WIN32)
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${QUILVAR_DOC_INSTALL_DIR})
    endif()
endif()

# The AppStream entry carries the version and its release date.
set(QUILVAR_METAINFO ${PROJECT_BINARY_DIR}/packaging/${QUILVAR_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${QUILVAR_APP_ID}.metainfo.xml.in ${QUILVAR_METAINFO} @ONLY)

if(QUILVAR_BUILD_UI AND UNIX AND NOT APPLE)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILVAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${QUILVAR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/quilvar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUILVAR_APP_ID}.svg)
    # Rendered once from quilvar.svg, since the build machine has no SVG renderer to rely on.
    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quilvar-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUILVAR_APP_ID}.png)
    endforeach()

    # What Debian asks of every package: the copyright in its machine-readable format (which
    # points to the system's copy of the license text), the package changelog and a manual
    # page, the last two compressed as Debian compresses them.
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${QUILVAR_DOC_INSTALL_DIR})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/quilvar.1.in ${PROJECT_BINARY_DIR}/packaging/quilvar.1 @ONLY)
    find_program(QUILVAR_GZIP gzip)
    if(QUILVAR_GZIP)
        foreach(document changelog quilvar.1)
            # -n keeps the file name and time out of the archive, so each build gives the same bytes.
            execute_process(COMMAND ${QUILVAR_GZIP} -9 -n -c ${PROJECT_BINARY_DIR}/packaging/${document}
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
        install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${QUILVAR_DOC_INSTALL_DIR})
        install(FILES ${PROJECT_BINARY_DIR}/packaging/quilvar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        install(FILES ${PROJECT_BINARY_DIR}/packaging/quilvar.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        message(STATUS "gzip not found: the installation gets no Debian changelog")
    endif()
endif()

set(CPACK_PACKAGE_NAME quilvar)
set(CPACK_PACKAGE_VERSION ${QUILVAR_VERSION})
set(CPACK_PACKAGE_VENDOR Quilvar)
set(CPACK_PACKAGE_CONTACT "${QUILVAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Court fee, interest and deadline calculator for Chinese civil litigation")
# Lines of at most 80 characters, as Debian's package descriptions have them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quilvar computes case acceptance and application fees and their allocation,\n"
    "interest during delayed performance, agreed-rate damages, overdue interest at\n"
    "the benchmark lending rates and the loan prime rate, and deadlines with their\n"
    "weekday and holiday notes. Its user interface is in Simplified Chinese.")
set(CPACK_STRIP_FILES ON)
# Group-writable directories from a umask of 002 must not end up in the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Depends comes from dpkg-shlibdeps on what the executable really links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese text needs a CJK font; the package still works, in whatever font there is, without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-arphic-uming, qt6-translations-l10n")

# A cross build (cmake/aarch64-linux-gnu.cmake) packages for its target, under Debian's name
# for it, and dpkg-shlibdeps then reads the target's symbols files and libraries rather
# than this machine's: cpack passes it the architecture through its environment.
if(CMAKE_CROSSCOMPILING AND NOT WIN32 AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(COMMAND dpkg-architecture -qDEB_HOST_ARCH -t${CMAKE_LIBRARY_ARCHITECTURE}
        OUTPUT_VARIABLE QUILVAR_DEBIAN_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(QUILVAR_DEBIAN_ARCHITECTURE)
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUILVAR_DEBIAN_ARCHITECTURE})
        set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/cpack-target.cmake)
        file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{DEB_HOST_ARCH} ${QUILVAR_DEBIAN_ARCHITECTURE})\n")
    else()
        message(WARNING "dpkg-architecture (dpkg-dev) names no Debian architecture for "
            "${CMAKE_LIBRARY_ARCHITECTURE}: the package would be named for this machine")
    endif()
endif()

include(CPack)

# Slow and needs root and the Debian archive, so it is left out of the normal test suite.
option(QUILVAR_PACKAGE_TESTS "Test the Debian package in a freshly bootstrapped Debian root" OFF)
if(QUILVAR_PACKAGE_TESTS)
    if(NOT QUILVAR_BUILD_UI)
        message(FATAL_ERROR "QUILVAR_PACKAGE_TESTS needs QUILVAR_BUILD_UI")
    endif()
    enable_testing()
    add_test(NAME debian_package
        COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/test-debian-package.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(debian_package PROPERTIES LABELS package TIMEOUT 3600 RUN_SERIAL TRUE)
endif()
