# SPDX-License-Identifier: Apache-2.0
# Starts the built program where it cannot run as meant: with no display, it says so in one
# line and exits with 1; with no font for Chinese, it names the package to install, in
# Chinese and in English, and goes on to its first paint.
#
#   cmake -DQUILVAR=<executable> -DWORK=<scratch folder> -P program_start.cmake

cmake_minimum_required(VERSION 3.25)

set(ENV{QUILVAR_SETTINGS_DIR} "${WORK}/settings")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND "${QUILVAR}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
set(expected "Quilvar 需要图形界面，但没有可用的显示。/ Quilvar needs a graphical session, and no display is available.\n")
if(NOT status STREQUAL "1" OR NOT out STREQUAL "" OR NOT err STREQUAL expected)
    message(SEND_ERROR "without a display: exit ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()

# A fontconfig without any font folder: no font covers Chinese.
file(MAKE_DIRECTORY "${WORK}/fontconfig")
file(WRITE "${WORK}/fontconfig/fonts.conf"
    "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
    "<fontconfig><cachedir>${WORK}/fontconfig/cache</cachedir></fontconfig>\n")
set(ENV{FONTCONFIG_FILE} "${WORK}/fontconfig/fonts.conf")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QUILVAR_QUIT_AFTER_FIRST_PAINT} 1)
execute_process(COMMAND "${QUILVAR}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
# Said in English too, since without such a font the Chinese is boxes.
if(NOT status STREQUAL "0" OR NOT err MATCHES "fonts-noto-cjk" OR NOT err MATCHES "No font for Chinese was found")
    message(SEND_ERROR "without a Chinese font: exit ${status}\nstderr:\n${err}")
endif()
