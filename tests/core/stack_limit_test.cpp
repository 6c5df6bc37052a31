// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "platform/stack_limit.h"

namespace {

uintptr_t FrameAddress() {
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
}

// Calls itself until its frames reach `depth` bytes below `start`; returns how far they reached.
// The frame is used after the call, so the call cannot become a jump.
[[gnu::noinline]] size_t Descend(uintptr_t start, size_t depth) {
  volatile char frame[4096];
  frame[0] = 0;
  const uintptr_t here = FrameAddress();
  if (start - here >= depth) return start - here;
  const size_t reached = Descend(start, depth);
  return reached + frame[0];
}

// The recursive sorts rely on the main thread's stack growing well beyond the usual 8 MiB once
// test_main has raised the limit, here as in the program; 64 MiB is far more than they use. An
// emulator that fixes the stack at start fails this unless it is given the stack itself.
TEST(StackLimit, TheMainThreadsStackGrowsBeyondEightMebibytes) {
  constexpr size_t kDepth = size_t{64} << 20;
  EXPECT_GE(Descend(FrameAddress(), kDepth), kDepth);
}

}  // namespace
