# SPDX-License-Identifier: GPL-3.0-or-later
# Installation, desktop integration and the Debian package.
include(GNUInstallDirs)

set(SORT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS sortierverfahren RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the program looks for it, relative to its own folder (SORT_CHART_MODULE_DIR).
install(TARGETS sortchart LIBRARY DESTINATION ${SORT_CHART_MODULE_DESTINATION})
install(FILES ${SORT_PACKAGING_DIR}/linux/${SORT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SORT_PACKAGING_DIR}/linux/${SORT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SORT_PACKAGING_DIR}/icons/sortierverfahren.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128)
  install(FILES ${SORT_PACKAGING_DIR}/icons/sortierverfahren-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME sortierverfahren.png)
endforeach()
# Licence and copyright in Debian's machine-readable form, where Debian keeps them: the doc folder
# named after the package (CMAKE_INSTALL_DOCDIR would take the project's capitalised name).
install(FILES ${SORT_PACKAGING_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sortierverfahren)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME sortierverfahren)
set(CPACK_PACKAGE_VENDOR "Sortierverfahren")
# The project maintains the package; it has no address of its own to give.
set(CPACK_PACKAGE_CONTACT "Sortierverfahren")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Debian's rule: the summary does not begin with the package's name.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Achtzehn Sortierverfahren animiert vorführen / animated sorting algorithms")
set(CPACK_PACKAGE_DESCRIPTION [=[
Ein Lehrprogramm, das achtzehn Sortierverfahren Schritt für Schritt vorführt:
jedes Element ist ein kleines Quadrat im Bild, jede Vertauschung wird sofort
gezeichnet. Nach jedem Lauf zeigt es Sortierzeit, Vergleiche und Tauschungen.

A teaching program that animates eighteen sorting algorithms step by step:
every element is a small square in the plot and every exchange is drawn at
once. After each run it shows the time taken, the comparisons and the moves.
The program's user interface is in German.]=])
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps reads the chart module as well as the program, so Qt Charts stays among the
# dependencies. The linked libraries do not cover Qt's platform plugins, without which the window
# cannot open; libqt6gui6 only recommends them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

# Keep build trees and version control out of a source package.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/" "/\\.cache/" "\\.swp$")

include(CPack)
