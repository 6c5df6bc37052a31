// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/extended.h"

// The gap that follows `gap` in Comb-Sort: the quotient by the shrink factor in extended
// precision, truncated toward zero, never rounded, and at least 1.
inline int32_t NextCombGap(int32_t gap, const Extended& factor) {
  const auto next = static_cast<int32_t>((Extended(gap) / factor).Truncate());
  return next == 0 ? 1 : next;
}
