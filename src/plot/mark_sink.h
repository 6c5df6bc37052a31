// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/raster.h"

// Whether a mark is the last of its element operation: the one that leaves the operation's
// picture and counts complete.
enum class OperationEnd : bool { kGoesOn = false, kEndsHere = true };

// Takes the marks of a run instead of the raster: a run paced for watching keeps them until
// their time comes.
class MarkSink {
 public:
  // The mark of value v at column x in `color`; `position` is the element whose value it shows.
  virtual void TakeMark(int32_t x, int32_t v, Color color, int32_t position, OperationEnd end) = 0;

 protected:
  ~MarkSink() = default;
};
