// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>

#include "support/stack_descent.h"

namespace {

// The recursive sorts rely on the main thread's stack growing well beyond the usual 8 MiB once
// test_main has raised the limit, here as in the program (on Windows, where the stack reserve is
// linked into the executable, beyond the 1 MiB default); 64 MiB is far more than they use. An
// emulator that fixes the stack at start fails this unless it is given the stack itself.
TEST(StackLimit, TheMainThreadsStackGrowsBeyondEightMebibytes) {
  constexpr size_t kDepth = size_t{64} << 20;
  EXPECT_GE(Descend(FrameAddress(), kDepth), kDepth);
}

}  // namespace
