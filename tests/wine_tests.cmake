# SPDX-License-Identifier: GPL-3.0-or-later
# Test programs built for Windows and run under Wine, as cmake/toolchains/x86_64-w64-mingw32.cmake
# sets it up. Every Wine process costs a start, more when Wine's server has to come up again,
# which one process per test case would pay for each of hundreds of cases (the README's Windows
# section has the figures). So a test program runs its cases in a few processes, GoogleTest's
# shards, each a ctest test that shows the failing cases' output.

# Wine's prefix is made once before the tests run, and its server has ended when they are over.
add_test(NAME WinePrefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(WinePrefix PROPERTIES FIXTURES_SETUP wine)
# A new prefix has neither Verdana nor DejaVu, the families the window asks for: DejaVu goes into
# its Fonts folder, where Wine finds the fonts of Windows.
set(SORT_WINE_FONTS_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
    "The fonts installed into Wine's prefix for the window's tests (Debian package fonts-dejavu-core)")
add_test(NAME WineFonts COMMAND ${CMAKE_COMMAND} -E copy_directory ${SORT_WINE_FONTS_DIR}
                                ${SORT_WINE_PREFIX}/drive_c/windows/Fonts)
set_tests_properties(WineFonts PROPERTIES FIXTURES_SETUP wine DEPENDS WinePrefix)
add_test(NAME WineServerEnded COMMAND ${SORT_WINE_ENVIRONMENT} wineserver --wait)
set_tests_properties(WineServerEnded PROPERTIES FIXTURES_CLEANUP wine)

# Registers test program `target`'s cases as `shards` ctest tests `target`.shard<i>, each
# running every shards-th case in one process, with the program's arguments after ARGS and the
# environment's settings after ENVIRONMENT.
function(sort_add_wine_tests target shards)
  cmake_parse_arguments(PARSE_ARGV 2 wine "" "" "ARGS;ENVIRONMENT")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(name ${target}.shard${index})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1 ${wine_ARGS})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};${wine_ENVIRONMENT}"
      FIXTURES_REQUIRED wine TIMEOUT 600)
  endforeach()
endfunction()

# The same for a test program that drives the window on Qt's offscreen platform, which a static
# Qt has to link into it (the program itself links only the Windows platform). Wine leaves Qt's
# variables (QT_...) out of a Windows program's environment, so the platform, with its screen, is
# an argument.
function(sort_add_wine_window_tests target shards)
  qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  sort_add_wine_tests(${target} ${shards} ARGS -platform ${SORT_TEST_PLATFORM})
endfunction()
