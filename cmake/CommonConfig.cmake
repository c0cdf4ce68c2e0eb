# SPDX-License-Identifier: MIT
# Compile settings shared by every target of the project.
add_library(quorvane_common INTERFACE)
if(MSVC)
    target_compile_options(quorvane_common INTERFACE /W4 /utf-8)
else()
    target_compile_options(quorvane_common INTERFACE -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual)
endif()
target_compile_definitions(quorvane_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)
# Every include names its folder from the project's root; the build settings header is made in
# the build folder.
target_include_directories(quorvane_common INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})

# The installed layout: the program looks for its optional files (hand cursor, skin, video) in
# its own folder, so on Linux it lives in lib/quorvane with a launcher link in bin; on Windows it
# is the top of the installed folder, with the libraries it runs with (cmake/Windows.cmake).
include(GNUInstallDirs)
if(WIN32)
    set(QUORVANE_PROGRAM_DIR .)
else()
    set(QUORVANE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/quorvane)
endif()
# Where the installed translations are, seen from the program's folder: found under any prefix
# (C:\Quorvane on Windows), not only in the system's data folders.
file(RELATIVE_PATH QUORVANE_INSTALLED_TRANSLATIONS /${QUORVANE_PROGRAM_DIR} /${CMAKE_INSTALL_DATADIR}/quorvane/translations)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/BuildSettings.h)

if(QUORVANE_SANITIZE)
    target_compile_options(quorvane_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(quorvane_common INTERFACE -fsanitize=address,undefined)
endif()

if(QUORVANE_FUZZ)
    target_compile_options(quorvane_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(quorvane_common INTERFACE -fsanitize=address,undefined)
endif()
