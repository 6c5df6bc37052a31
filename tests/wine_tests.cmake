# SPDX-License-Identifier: GPL-3.0-or-later
# Test programs built for Windows and run under Wine, as cmake/toolchains/x86_64-w64-mingw32.cmake
# sets it up. Every Wine process costs a start, more when Wine's server has to come up again,
# which one process per test case would pay for each of hundreds of cases (the README's Windows
# section has the figures). So a test program runs its cases in a few processes, GoogleTest's
# shards, each a ctest test that shows the failing cases' output.

# Wine's prefix is made once before the tests run, and its server has ended when they are over.
add_test(NAME WinePrefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(WinePrefix PROPERTIES FIXTURES_SETUP wine)
add_test(NAME WineServerEnded COMMAND ${SORT_WINE_ENVIRONMENT} wineserver --wait)
set_tests_properties(WineServerEnded PROPERTIES FIXTURES_CLEANUP wine)

# Registers test program `target`'s cases as `shards` ctest tests `target`.shard<i>, each
# running every shards-th case in one process.
function(sort_add_wine_tests target shards)
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(name ${target}.shard${index})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      FIXTURES_REQUIRED wine TIMEOUT 600)
  endforeach()
endfunction()
