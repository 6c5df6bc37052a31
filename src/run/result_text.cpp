// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/result_text.h"

#include <charconv>

#include "platform/extended.h"
#include "platform/real_format.h"

// Turns a run's time and counts into display text by dividing in extended precision, and reads the
// algorithm number out of a list item's text.
std::string TimeText(uint32_t milliseconds, std::string_view decimalSeparator) {
  const Extended seconds = Extended(milliseconds) / 1000;
  return FormatGeneral(seconds, 15, decimalSeparator) + " s";
}

std::string CountText(int64_t count, std::string_view decimalSeparator) {
  if (count <= 1000000) return std::to_string(count);
  const Extended millions = Extended(count) / 1000000;
  return FormatGeneral(millions, 4, decimalSeparator) + " Mill.";
}

int32_t AlgorithmNumber(std::string_view itemText) {
  const size_t tab = itemText.find('\t');
  if (tab == std::string_view::npos) return 0;
  const std::string_view digits = itemText.substr(tab + 1, 255);
  int32_t number = 0;
  // Without leading digits, or on overflow, from_chars leaves number at its initial 0, the same
  // result as a missing tab.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number < 0 ? 0 : number;
}
