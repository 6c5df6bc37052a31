#pragma once

#include <cstdint>

// The numbers that select an algorithm (the number behind the TAB in the list) and an
// arrangement (the radio group's index), named as the window names them.

inline constexpr int32_t kBubbleSort1 = 0;
inline constexpr int32_t kBubbleSort2 = 1;
inline constexpr int32_t kJumpSort = 2;
inline constexpr int32_t kRippleSort = 3;
inline constexpr int32_t kInsertSort = 4;
inline constexpr int32_t kInsertSortBinary = 5;
inline constexpr int32_t kSelectSort = 6;
inline constexpr int32_t kQuickSort = 7;
inline constexpr int32_t kHeapSort = 8;
inline constexpr int32_t kHeapSortBottomUp = 9;
inline constexpr int32_t kShellSort = 10;
inline constexpr int32_t kShakerSort = 11;
inline constexpr int32_t kBSort = 12;
inline constexpr int32_t kCombSort = 13;
inline constexpr int32_t kStoogeSort = 14;
inline constexpr int32_t kBitonicSort = 15;
inline constexpr int32_t kOetSort = 16;
inline constexpr int32_t kSimpleSort = 17;

inline constexpr int32_t kUnsortiert = 0;
inline constexpr int32_t kEntgegengesetzt = 1;
inline constexpr int32_t kVorsortiert = 2;
inline constexpr int32_t kErsteHaelfteVorsortiert = 3;
inline constexpr int32_t kZweiteHaelfteVorsortiert = 4;
inline constexpr int32_t kDrittelUnsortiert = 5;
inline constexpr int32_t kHaelfteVorsortiert = 6;
inline constexpr int32_t kAlternierend = 7;
