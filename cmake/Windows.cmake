# SPDX-License-Identifier: MIT
# What a Windows build adds: the program's icon and version resource, and everything the program
# needs beside it to run (Qt's libraries and plugins, the compiler's runtime, the curl it was
# tested with), copied beside the built programs so they run as they are, and installed with it.

# One folder holds the program and everything it runs with: it looks beside itself for its cursor,
# skin and curl, and Windows finds the libraries there (its own translations go to share\quorvane).
set(QUORVANE_WINDOWS_CURL "" CACHE FILEPATH "curl.exe to ship beside the program (scripts/windows builds one)")

configure_file(${PROJECT_SOURCE_DIR}/resources/windows/quorvane.rc.in ${CMAKE_BINARY_DIR}/windows/quorvane.rc @ONLY)

# A program's libraries come from Qt's prefix and the compiler; the plugins go in the folders Qt
# looks for them in beside the program.
set(quorvane_windows_libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)
set(quorvane_windows_plugins
    platforms Qt6::QWindowsIntegrationPlugin
    platforms Qt6::QOffscreenIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    tls Qt6::QSchannelBackendPlugin
    imageformats Qt6::QICOPlugin)
# MinGW's runtime goes with the program; MSVC's is the system's (the Visual C++ redistributable).
set(quorvane_windows_runtime)
if(MINGW)
    foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "The compiler's ${library} was not found")
        endif()
        list(APPEND quorvane_windows_runtime ${path})
    endforeach()
endif()

set(deploy_commands)
foreach(library ${quorvane_windows_libraries})
    list(APPEND deploy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${library}> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
foreach(library ${quorvane_windows_runtime})
    list(APPEND deploy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${library} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    install(FILES ${library} DESTINATION .)
endforeach()
list(LENGTH quorvane_windows_plugins count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET quorvane_windows_plugins ${index} folder)
    list(GET quorvane_windows_plugins ${next} plugin)
    list(APPEND deploy_commands
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder})
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
endforeach()
if(QUORVANE_WINDOWS_CURL)
    list(APPEND deploy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUORVANE_WINDOWS_CURL} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/curl.exe)
    install(PROGRAMS ${QUORVANE_WINDOWS_CURL} DESTINATION . RENAME curl.exe)
endif()
if(QUORVANE_BUILD_TESTS)
    # The test programs only; never installed.
    list(APPEND deploy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
# Qt's own texts (Yes, No, Cancel, the file dialog) in the program's languages: Qt's translations
# beside the program, where a qt.conf tells Qt to look for them.
if(CMAKE_CROSSCOMPILING)
    set(qt_translations_default /usr/share/qt6/translations) # Debian's qt6-translations-l10n
else()
    set(qt_translations_default ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
endif()
set(QUORVANE_QT_TRANSLATIONS ${qt_translations_default} CACHE PATH "Where Qt's own translations (qtbase_*.qm) are")
file(GLOB program_translations ${PROJECT_SOURCE_DIR}/resources/translations/quorvane_*.ts)
list(APPEND deploy_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/windows/qt.conf ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/qt.conf DESTINATION .)
foreach(source ${program_translations})
    string(REGEX REPLACE ".*quorvane_(.*)\\.ts$" "qtbase_\\1.qm" qt_translation ${source})
    if(NOT EXISTS ${QUORVANE_QT_TRANSLATIONS}/${qt_translation})
        message(FATAL_ERROR "Qt's ${qt_translation} is not in ${QUORVANE_QT_TRANSLATIONS} (QUORVANE_QT_TRANSLATIONS)")
    endif()
    list(APPEND deploy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUORVANE_QT_TRANSLATIONS}/${qt_translation} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
    install(FILES ${QUORVANE_QT_TRANSLATIONS}/${qt_translation} DESTINATION translations)
endforeach()

add_custom_target(windows_runtime ALL ${deploy_commands} VERBATIM)

target_sources(quorvane PRIVATE ${CMAKE_BINARY_DIR}/windows/quorvane.rc)
