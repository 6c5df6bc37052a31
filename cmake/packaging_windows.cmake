# SPDX-License-Identifier: GPL-3.0-or-later
# The program for Windows as a teacher gets it: an installer (NSIS, Debian's nsis) and a portable
# .zip, both with the licences of everything the .exe contains. Built with the program, into
# ${CMAKE_BINARY_DIR}/windows: Sortierverfahren-<version>-Setup.exe and
# Sortierverfahren-<version>.zip.
set(SORT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
find_program(SORT_MAKENSIS makensis REQUIRED)

# The static Qt's folder holds the licences of its sources and their configure options, which
# scripts/build-qt-windows.sh put there.
set(SORT_QT_NOTICES_DIR ${QT6_INSTALL_PREFIX}/share/sortierverfahren)
if(NOT EXISTS ${SORT_QT_NOTICES_DIR}/licences)
  message(FATAL_ERROR "${SORT_QT_NOTICES_DIR}/licences is missing: the packages for Windows need "
                      "the Qt that scripts/build-qt-windows.sh builds")
endif()

# The commit the program is built from, for the licence notes' pointer to its sources.
find_package(Git QUIET)
set(SORT_SOURCE_REVISION "unbekannt")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --short HEAD
                  OUTPUT_VARIABLE sort_revision OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE sort_revision_status ERROR_QUIET)
  if(sort_revision_status EQUAL 0)
    set(SORT_SOURCE_REVISION "Commit ${sort_revision}")
  endif()
endif()

set(SORT_WINDOWS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/windows)
set(SORT_WINDOWS_SETUP ${SORT_WINDOWS_PACKAGE_DIR}/Sortierverfahren-${PROJECT_VERSION}-Setup.exe)
set(SORT_WINDOWS_ZIP ${SORT_WINDOWS_PACKAGE_DIR}/Sortierverfahren-${PROJECT_VERSION}.zip)
file(GLOB_RECURSE sort_windows_package_sources CONFIGURE_DEPENDS
     ${SORT_PACKAGING_DIR}/windows/* ${SORT_QT_NOTICES_DIR}/*)
add_custom_command(
  OUTPUT ${SORT_WINDOWS_SETUP} ${SORT_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND}
          -DPROGRAM=$<TARGET_FILE:sortierverfahren>
          -DSTRIP=${CMAKE_STRIP}
          -DMAKENSIS=${SORT_MAKENSIS}
          -DVERSION=${PROJECT_VERSION}
          -DSOURCE_REVISION=${SORT_SOURCE_REVISION}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DQT_NOTICES_DIR=${SORT_QT_NOTICES_DIR}
          -DOUTPUT_DIR=${SORT_WINDOWS_PACKAGE_DIR}
          -DSETUP=${SORT_WINDOWS_SETUP}
          -DZIP=${SORT_WINDOWS_ZIP}
          -P ${PROJECT_SOURCE_DIR}/cmake/windows_packages.cmake
  DEPENDS sortierverfahren ${PROJECT_SOURCE_DIR}/cmake/windows_packages.cmake
          ${PROJECT_SOURCE_DIR}/LICENSE ${sort_windows_package_sources}
  COMMENT "Setup and .zip for Windows"
  VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${SORT_WINDOWS_SETUP} ${SORT_WINDOWS_ZIP})
