# Install.cmake - lays the game out like a desktop game and packages it.
#
#   cmake --install build/release --prefix DIR   bin/paperdoll, share/paperdoll/content (the cooked
#                                                content), the desktop entry and its icon
#   make package                                 a .deb of the same tree (cpack)
#
# The program finds its content relative to itself (share/paperdoll/content beside its bin
# folder), so an installed tree runs from anywhere and can be moved. Everything is in the
# "game" component; nothing else of the build (tests, benchmarks, tools) is installed.
include(GNUInstallDirs)

install(TARGETS paperdoll RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PDD_CONTENT_BINARY_DIR}/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/paperdoll/content COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/paperdoll.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${PDD_CONTENT_BINARY_DIR}/art/app/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps
        RENAME paperdoll.png COMPONENT game)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME paperdoll)
set(CPACK_PACKAGE_VENDOR "Paper Doll Diary")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dress-up game: paper dolls, makeup, stories and a diary")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Pick a paper doll, dress her from a fashion book whose pages turn like paper, make her up "
       "and carry her photo into short stories that end written into a diary. With fashion "
       "battles, a doll house, a reward calendar and five languages.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY paperdoll)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Paper Doll Diary developers <games@paperdolldiary.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; the fonts it looks
# up in the system's font folders are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-dejavu-core, fonts-comfortaa")
include(CPack)
