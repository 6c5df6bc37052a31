# SPDX-License-Identifier: GPL-3.0-or-later
# Cross compiling for 64-bit Windows with Debian's g++-mingw-w64-x86-64-posix; the tests run
# under Wine (Debian's wine and wine64). Meant for the core build:
#   cmake -S . -B out/win64 --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake -DSORT_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SORT_TARGET_TRIPLE x86_64-w64-mingw32)
# The -posix compilers have C++'s threads on winpthreads; the unsuffixed names may be the -win32
# ones, which have none.
set(CMAKE_C_COMPILER ${SORT_TARGET_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SORT_TARGET_TRIPLE}-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${SORT_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime (libstdc++, libgcc, winpthreads) linked into each .exe, so that it runs
# without the MinGW DLLs beside it: under Wine as on a Windows machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine with a prefix of its own in the build folder, which nothing else shares; without a
# display, which console programs do not need; with its debug channels silent; and without the
# .NET and HTML engines, which a new prefix would otherwise offer to download.
set(SORT_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(SORT_WINE_ENVIRONMENT env -u DISPLAY WINEPREFIX=${SORT_WINE_PREFIX} WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SORT_WINE_ENVIRONMENT} wine)
