# The installed layout. The program looks for its optional files (hand cursor, skin, video) in
# its own folder, so on Linux it lives in lib/quorvane with a launcher link in bin.
include(GNUInstallDirs)

if(WIN32)
    set(QUORVANE_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
else()
    set(QUORVANE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/quorvane)
endif()

install(TARGETS quorvane RUNTIME DESTINATION ${QUORVANE_PROGRAM_DIR})
install(FILES resources/HAND-M.CUR DESTINATION ${QUORVANE_PROGRAM_DIR})

if(NOT WIN32)
    file(RELATIVE_PATH launcher_target /${CMAKE_INSTALL_BINDIR} /${QUORVANE_PROGRAM_DIR}/quorvane)
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"${launcher_target}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvane\" SYMBOLIC)")
    install(FILES resources/desktop/example.veldmark.Quorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/desktop/example.veldmark.Quorvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 32 48 128 256)
        install(FILES resources/quorvane-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvane.png)
    endforeach()
endif()

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Veldmark)
set(CPACK_PACKAGE_CONTACT "Veldmark <${QUORVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Send one text message to a list of phone numbers through Twilio")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORVANE_HOME_PAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# The Qt libraries it links come from dpkg-shlibdeps; what it runs and shows comes from here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "curl, ca-certificates, fonts-liberation, qt6-qpa-plugins")
include(CPack)
