// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/extended.h"

// Round(numerator * scale / n - offset) in extended precision, in that order of operations: the
// value at one position of the arrangements' rising and falling lines.
inline int32_t Ramp(int32_t numerator, int32_t scale, int32_t n, int32_t offset = 0) {
  const Extended quotient = Extended(numerator) * scale / n;
  return static_cast<int32_t>((quotient - offset).RoundHalfEven());
}
