// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PseudoRandom;

// The handful of values the Tafel sorts: typed in as a list, or drawn in a shape. Knows no widget.

inline constexpr int32_t kFewestBoardValues = 2;
inline constexpr int32_t kMostBoardValues = 40;

// A typed list read: its values, or what is wrong with it (then `values` is empty).
struct ValueListReading {
  std::vector<int32_t> values;
  // In German, naming the first bad entry and its place; empty when the list is good.
  std::string error;
  bool Good() const { return error.empty(); }
};

// Reads "5, 3, 8, 3, 1": whole numbers from 0 to kMaxValue, separated by commas, semicolons or
// spaces, kFewestBoardValues to kMostBoardValues of them. A separator at the end is allowed.
ValueListReading ReadValueList(std::string_view text);

// The shapes the Tafel draws values in: the window's eight arrangements first, by their numbers,
// then three of the Tafel's own that show what the sorts do with repeats and nearly sorted input.
enum class BoardShape : int32_t {
  kFewDistinct = 8,
  kNearlySorted = 9,
  kSawtooth = 10,
};
inline constexpr int32_t kBoardShapeCount = 11;
// Their names, by number (UTF-8).
inline constexpr std::array<std::string_view, kBoardShapeCount> kBoardShapeNames{
    "unsortiert",
    "entgegengesetzt",
    "vorsortiert",
    "1.Hälfte vorsortiert",
    "2.Hälfte vorsortiert",
    "Drittel unsortiert",
    "Hälfte vorsortiert",
    "alternierend",
    "wenige verschiedene Werte",
    "fast sortiert",
    "Sägezahn"};

// `count` values (kFewestBoardValues..kMostBoardValues) in shape `shape` (0..kBoardShapeCount-1),
// the random ones drawn from `random`, which is the Tafel's own: the program's generator is left
// as it was.
std::vector<int32_t> ShapedValues(int32_t shape, int32_t count, PseudoRandom& random);

// The list as the field shows it: "5, 3, 8".
std::string ValueListText(const std::vector<int32_t>& values);
