# Desktop integration for installations on Linux, and the packages CPack makes from an
# installation: `cpack -G DEB` in a build tree. The program itself and its data file are
# installed by ui/CMakeLists.txt.

set(QUILVAR_APP_ID org.quilvar.Quilvar)

if(QUILVAR_BUILD_UI AND UNIX AND NOT APPLE)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILVAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILVAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/quilvar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUILVAR_APP_ID}.svg)
    # Rendered once from quilvar.svg, since the build machine has no SVG renderer to rely on.
    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quilvar-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUILVAR_APP_ID}.png)
    endforeach()
endif()

set(QUILVAR_PACKAGE_MAINTAINER "Quilvar developers <developers@quilvar.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME quilvar)
set(CPACK_PACKAGE_VENDOR Quilvar)
set(CPACK_PACKAGE_CONTACT "${QUILVAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Court fee, interest and deadline calculator for Chinese civil litigation")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quilvar computes case acceptance and application fees and their allocation, interest during "
    "delayed performance, agreed-rate damages, overdue interest at the historical benchmark lending "
    "rates, and deadlines with their weekday and holiday notes. Its user interface is in Simplified Chinese.")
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)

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
