// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tick_count.h"

#include <chrono>

// Reads the steady clock in whole milliseconds and keeps only the low 32 bits.
uint32_t TickCount() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}
