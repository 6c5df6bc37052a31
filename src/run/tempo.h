// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

// The tempi a run can be watched at, in counted steps (comparisons and moves) a second: the
// slider's positions from "Pause" to "unbegrenzt", the program's own pace.
inline constexpr int64_t kUnlimitedRate = std::numeric_limits<int64_t>::max();
inline constexpr std::array<int64_t, 15> kTempoRates{
    0, 1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000, kUnlimitedRate};
inline constexpr int kFullTempo = static_cast<int>(kTempoRates.size()) - 1;
// From this rate down, the marks of the operation just shown stand out in red.
inline constexpr int64_t kHighlightedRate = 100;
// From this rate down the plot shows the algorithm's markers and its phase in words, and from
// kCaptionedRate down each step in words too.
inline constexpr int64_t kExplainedRate = 100;
inline constexpr int64_t kCaptionedRate = 10;
// From this rate down a paced run plays its log at every yield point before it goes on.
inline constexpr int64_t kPlayedAtEveryYieldPointRate = 1000;

// What the slider's label shows for a tempo: "Pause", "300 /s", "unbegrenzt".
inline std::string TempoText(int position) {
  const int64_t rate = kTempoRates[position];
  if (rate == 0) return "Pause";
  if (rate == kUnlimitedRate) return "unbegrenzt";
  return std::to_string(rate) + " /s";
}
