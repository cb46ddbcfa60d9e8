# Install rules: the program in bin/, its run-time folders in share/kwibo/
# (found there through ../share/kwibo from the program), and the desktop
# entry, AppStream metainfo, menu icons, manual page and documents where
# freedesktop and the FHS expect them. The metainfo's screenshot ships in
# share/kwibo/screenshots, the copy of the one it links to.
include(GNUInstallDirs)

set(KWIBO_APP_ID example.lumoki.kwibo)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS kwibo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/Beeld ${PROJECT_SOURCE_DIR}/assets/Geluid
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kwibo)
# The shipped scores1.dat is empty: the seed of every player's own table.
install(FILES ${PROJECT_SOURCE_DIR}/assets/Data/Help.txt ${PROJECT_SOURCE_DIR}/assets/Data/scores1.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kwibo/Data)

install(FILES ${packaging}/${KWIBO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${KWIBO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${packaging}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/screenshots DESTINATION ${CMAKE_INSTALL_DATADIR}/kwibo)

install(FILES ${packaging}/kwibo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/assets/CREDITS.md ${packaging}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kwibo)
