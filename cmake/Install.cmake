# SPDX-License-Identifier: MIT
# The installed layout (QUORVANE_PROGRAM_DIR: cmake/CommonConfig.cmake).

function(quorvane_install_compressed source name destination)
    set(output ${CMAKE_BINARY_DIR}/compressed/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
        COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
    add_custom_target(compressed_${name} ALL DEPENDS ${output})
    install(FILES ${output} DESTINATION ${destination})
endfunction()

install(TARGETS quorvane RUNTIME DESTINATION ${QUORVANE_PROGRAM_DIR})
install(FILES resources/HAND-M.CUR DESTINATION ${QUORVANE_PROGRAM_DIR})

if(NOT WIN32)
    file(RELATIVE_PATH launcher_target /${CMAKE_INSTALL_BINDIR} /${QUORVANE_PROGRAM_DIR}/quorvane)
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"${launcher_target}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvane\" SYMBOLIC)")
    # The desktop files with their translations merged in (resources/desktop/CMakeLists.txt).
    install(FILES ${CMAKE_BINARY_DIR}/desktop/example.veldmark.Quorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_BINARY_DIR}/desktop/example.veldmark.Quorvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # What a distribution's package carries beside the program: the licence, the changelog and
    # the manual page, compressed as Debian's tools do (no time stamp, so builds repeat).
    set(QUORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
    install(FILES resources/debian/copyright DESTINATION ${QUORVANE_DOC_DIR})
    quorvane_install_compressed(resources/debian/changelog changelog.gz ${QUORVANE_DOC_DIR})
    quorvane_install_compressed(docs/quorvane.1 quorvane.1.gz ${CMAKE_INSTALL_MANDIR}/man1)
    foreach(size 32 48 128 256)
        install(FILES resources/quorvane-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvane.png)
    endforeach()
endif()

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Veldmark)
set(CPACK_PACKAGE_CONTACT "Veldmark <${QUORVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "send one text message to a list of phone numbers through Twilio")
# The extended description; CPack puts the summary above it as the synopsis and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane sends one SMS text message, up to 960 characters, to every phone
number of a list through the Twilio REST API, one request per number made
with curl, and ends with one report of the numbers that did not get it and
why.
.
It keeps the list (typed in, imported from text files, country codes put in
front or taken off) and the provider account, checked with a real test
message. A send cut short goes on with the numbers it had not reached, the
delivery of the accepted messages can be checked afterwards, and the cost of
a send is shown before it.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_HOME_PAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# The Qt libraries it links come from dpkg-shlibdeps; what it runs and shows comes from here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The keyring library loads libsecret only when it runs, so the dependency is named here; a
# keyring to talk to is recommended, and the program keeps the token in its own file without one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "curl, ca-certificates, fonts-liberation, qt6-qpa-plugins, libsecret-1-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, qt6-translations-l10n")
include(CPack)
