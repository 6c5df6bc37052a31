// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "run/algorithm_table.h"
#include "support/numbers.h"
#include "support/value_lists.h"

// Names for the rows of tables over the algorithms and arrangements: letters, digits and
// underscores only, as GoogleTest wants them, so that a failure names its case.

// The caption's words run together, each capitalised: "Insert-Sort (binär)" is
// "InsertSortBinaer".
inline std::string CaseName(std::string_view caption) {
  std::string name;
  bool wordStart = true;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption.substr(i, 2) == "ä") {
      name += "ae";
      ++i;
      wordStart = false;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(caption[i]);
    if (!std::isalnum(c)) {
      wordStart = true;
      continue;
    }
    name += static_cast<char>(wordStart ? std::toupper(c) : c);
    wordStart = false;
  }
  return name;
}

// The name of algorithm `number`, from its caption in the algorithm table.
inline std::string AlgorithmName(int32_t number) {
  const Algorithm* algorithm = FindAlgorithm(number);
  return algorithm != nullptr ? CaseName(algorithm->caption) : "Number" + std::to_string(number);
}

// A row of the algorithm table as a test's parameter prints: its caption.
inline void PrintTo(const Algorithm& algorithm, std::ostream* os) {
  *os << algorithm.caption;
}

// A few values, joined by underscores: {2, 5, 1} is "2_5_1".
inline std::string ValuesName(const ValueList& values) {
  std::string name;
  for (const int32_t value : values) {
    if (!name.empty()) name += '_';
    name += std::to_string(value);
  }
  return name;
}

// A run of algorithm `verfahren` on a few values, stopped at its dispatch `stopAt` (0: never):
// "QuickSort_2_5_1_StopAt1".
inline std::string SmallRunName(int32_t verfahren, const ValueList& input, int64_t stopAt = 0) {
  std::string name = AlgorithmName(verfahren) + "_" + ValuesName(input);
  if (stopAt != 0) name += "_StopAt" + std::to_string(stopAt);
  return name;
}

// The name of an arrangement, as its constant spells it.
inline std::string ArrangementName(int32_t arrangement) {
  switch (arrangement) {
    case kUnsortiert:
      return "Unsortiert";
    case kEntgegengesetzt:
      return "Entgegengesetzt";
    case kVorsortiert:
      return "Vorsortiert";
    case kErsteHaelfteVorsortiert:
      return "ErsteHaelfteVorsortiert";
    case kZweiteHaelfteVorsortiert:
      return "ZweiteHaelfteVorsortiert";
    case kDrittelUnsortiert:
      return "DrittelUnsortiert";
    case kHaelfteVorsortiert:
      return "HaelfteVorsortiert";
    case kAlternierend:
      return "Alternierend";
    case kAllEqual:
      return "AllEqual";
    default:
      return "Arrangement" + std::to_string(arrangement);
  }
}
