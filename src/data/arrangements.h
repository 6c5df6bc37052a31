// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The arrangements GenerateValues knows, numbered as "Vorsortierung" offers them. Unscoped, as
// the number is what the radio group, the series and GenerateValues pass around.
enum Arrangement : int32_t {
  kUnsortiert = 0,
  kEntgegengesetzt = 1,
  kVorsortiert = 2,
  kErsteHaelfteVorsortiert = 3,
  kZweiteHaelfteVorsortiert = 4,
  kDrittelUnsortiert = 5,
  kHaelfteVorsortiert = 6,
  kAlternierend = 7,
};

// Their names, by number (UTF-8).
inline constexpr std::array<std::string_view, 8> kArrangementNames{
    "unsortiert",           "entgegengesetzt",    "vorsortiert",        "1.Hälfte vorsortiert",
    "2.Hälfte vorsortiert", "Drittel unsortiert", "Hälfte vorsortiert", "alternierend"};
