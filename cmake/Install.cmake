# What `cmake --install BUILD --prefix PREFIX` puts where, and the Debian
# package that `cpack -G DEB` makes of the same files.
#
# PREFIX/share/wordferret marks an installed copy: the programs then keep
# the user's settings and dictionaries in the XDG folders and read their
# ReadMe files from PREFIX/share/doc/wordferret.
include(GNUInstallDirs)
set(WF_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/wordferret")

install(TARGETS wordferret wordferret-search RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES resources/desktop/${WF_APP_ID}.desktop
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file(resources/desktop/${WF_APP_ID}.metainfo.xml
               "${CMAKE_BINARY_DIR}/${WF_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${WF_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size ${WF_ICON_SIZES})
    install(FILES "${WF_ICON_FOLDER}/${size}x${size}/apps/${WF_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

install(FILES resources/man/wordferret.1 resources/man/wordferret-search.1
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES resources/completion/wordferret resources/completion/wordferret-search
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")

install(FILES resources/sample/trans-de-en.ini DESTINATION "${CMAKE_INSTALL_DATADIR}/wordferret")
install(FILES resources/doc/ReadMe.txt resources/doc/LiesMich.txt LICENSE
              resources/sample/de-en.txt resources/sample/wordferret.ini
        DESTINATION "${WF_DOC_DIR}")

# Debian wants the copyright file and a compressed changelog in the
# documentation folder.
install(FILES resources/debian/copyright DESTINATION "${WF_DOC_DIR}")
set(WF_MAINTAINER "The Wordferret developers <wordferret@users.noreply.invalid>")
configure_file(resources/debian/changelog "${CMAKE_BINARY_DIR}/debian/changelog" @ONLY)
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/debian/changelog.gz"
    COMMAND gzip -9nf -k "${CMAKE_BINARY_DIR}/debian/changelog"
    DEPENDS "${CMAKE_BINARY_DIR}/debian/changelog"
    VERBATIM)
add_custom_target(wf_debian_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/debian/changelog.gz")
install(FILES "${CMAKE_BINARY_DIR}/debian/changelog.gz" DESTINATION "${WF_DOC_DIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordferret)
set(CPACK_PACKAGE_VERSION "${WF_PACKAGE_VERSION}")
set(CPACK_PACKAGE_CONTACT "${WF_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-text look-up in a German-English word list")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Wordferret reads the whole dictionary file on every search and lists\n"
    "each line that holds the expression: head words, synonyms, proverbs and\n"
    "example phrases alike. Hits appear while the search runs, matches in\n"
    "semi-bold; they can be collected on a scratchpad and exported as HTML or\n"
    "CSV. English and German interface. The command-line tool\n"
    "wordferret-search runs the same search in a terminal.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "trans-de-en, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian's manual pages are compressed; an install into a prefix keeps them
# plain, where man and groff read them as they are.
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/CompressManPages.cmake")
include(CPack)
