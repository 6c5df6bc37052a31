// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_MSC_VER)
#include <intrin.h>
#define SORT_TEST_NOINLINE __declspec(noinline)
#else
#define SORT_TEST_NOINLINE [[gnu::noinline]]
#endif

// A recursion that reaches a given depth of the calling thread's stack, to show that the stack
// holds it.

// Where the stack stands: a frame's address, not a local's, which a sanitizer may place on a
// heap stack.
inline uintptr_t FrameAddress() {
#if defined(_MSC_VER)
  return reinterpret_cast<uintptr_t>(_AddressOfReturnAddress());
#else
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#endif
}

// Calls itself until its frames reach `depth` bytes below `start`; returns how far they reached.
// The frame is used after the call, so the call cannot become a jump.
SORT_TEST_NOINLINE inline size_t Descend(uintptr_t start, size_t depth) {
  volatile char frame[4096];
  frame[0] = 0;
  const uintptr_t here = FrameAddress();
  if (start - here >= depth) return start - here;
  const size_t reached = Descend(start, depth);
  return reached + frame[0];
}
