# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake -P from cmake/packaging_windows.cmake: lays out the program's folder for Windows
# (the stripped .exe, LIESMICH.txt, the licences and where the sources are), makes the installer
# from it with makensis and packs it as the portable .zip.
set(stage_name Sortierverfahren)
set(stage ${OUTPUT_DIR}/${stage_name})
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/Lizenzen)

# The symbols are no use on a teacher's machine and take half the file.
execute_process(COMMAND ${STRIP} -o ${stage}/sortierverfahren.exe ${PROGRAM}
                COMMAND_ERROR_IS_FATAL ANY)

# Text files as Windows' editors expect them.
set(windows_dir ${SOURCE_DIR}/packaging/windows)
configure_file(${windows_dir}/LIESMICH.txt.in ${stage}/LIESMICH.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${SOURCE_DIR}/LICENSE ${stage}/Lizenzen/GPL-3.0.txt COPYONLY)
# The Qt source packages and their versions head the list of Qt's configure options.
file(STRINGS ${QT_NOTICES_DIR}/qt-configure-options.txt qt_packages REGEX "^qt6-")
list(GET qt_packages 0 QT_BASE_PACKAGE)
list(GET qt_packages 1 QT_CHARTS_PACKAGE)
string(REPLACE " " "=" QT_BASE_SOURCE "${QT_BASE_PACKAGE}")
string(REPLACE " " "=" QT_CHARTS_SOURCE "${QT_CHARTS_PACKAGE}")
string(REGEX REPLACE "^qt6-base ([0-9.]+).*" "\\1" QT_VERSION "${QT_BASE_PACKAGE}")
configure_file(${windows_dir}/Lizenzen.txt.in ${stage}/Lizenzen/LIESMICH-Lizenzen.txt @ONLY
               NEWLINE_STYLE CRLF)
file(COPY ${QT_NOTICES_DIR}/licences/ DESTINATION ${stage}/Lizenzen)
file(COPY ${QT_NOTICES_DIR}/qt-configure-options.txt ${QT_NOTICES_DIR}/qt6-base-config.summary
     DESTINATION ${stage}/Lizenzen)

execute_process(
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DSTAGE=${stage}
          -DOUTFILE=${SETUP} -DICON=${SOURCE_DIR}/packaging/icons/sortierverfahren.ico
          ${windows_dir}/installer.nsi
  COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${stage_name}
                WORKING_DIRECTORY ${OUTPUT_DIR} COMMAND_ERROR_IS_FATAL ANY)
