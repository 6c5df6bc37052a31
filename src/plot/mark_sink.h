// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/raster.h"

// Takes the marks of a run instead of the raster: a run paced for watching keeps them until
// their time comes.
class MarkSink {
 public:
  // The mark of value v at column x in `color`; `position` is the element whose value it shows.
  virtual void TakeMark(int32_t x, int32_t v, Color color, int32_t position) = 0;

 protected:
  ~MarkSink() = default;
};
