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
    QT_NO_KEYWORDS
    QUORVANE_SUPPORT_EMAIL="${QUORVANE_SUPPORT_EMAIL}"
    QUORVANE_HOME_PAGE="${QUORVANE_HOME_PAGE}"
    QUORVANE_HOME_PAGE_VISITS=$<BOOL:${QUORVANE_HOME_PAGE_VISITS}>
    QUORVANE_VERSION="${PROJECT_VERSION}")

if(QUORVANE_SANITIZE)
    target_compile_options(quorvane_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(quorvane_common INTERFACE -fsanitize=address,undefined)
endif()

if(QUORVANE_FUZZ)
    target_compile_options(quorvane_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(quorvane_common INTERFACE -fsanitize=address,undefined)
endif()
