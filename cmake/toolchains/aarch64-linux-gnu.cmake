# SPDX-License-Identifier: GPL-3.0-or-later
# Cross compiling for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; the tests run through
# qemu-aarch64 (Debian's qemu-user), which finds the target's loader and libraries under
# /usr/aarch64-linux-gnu. Meant for the core build:
#   cmake -S . -B out/arm64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake -DSORT_CORE_ONLY=ON
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(SORT_TARGET_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${SORT_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SORT_TARGET_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${SORT_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user maps the program's main stack once, at start, with the soft limit it was started with
# (commonly 8 MiB), and ignores the program's own setrlimit of the stack: RaiseStackLimit cannot
# let it grow as on a real arm64 Linux. -s gives it the 120 MiB that RaiseStackLimit asks for.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${SORT_TARGET_TRIPLE} -s 120M)
