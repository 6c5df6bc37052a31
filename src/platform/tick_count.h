// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Milliseconds from a monotonic clock, wrapping modulo 2^32 like the desktop tick counter.
uint32_t TickCount();

// Elapsed milliseconds between two tick counts, right across a wrap of the counter.
inline uint32_t TicksBetween(uint32_t start, uint32_t end) {
  return end - start;
}
