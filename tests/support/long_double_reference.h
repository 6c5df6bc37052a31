// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's reals as they were computed in `long double` before Extended: with GCC or Clang
// on x86, long double has Extended's 64-bit significand and rounds every operation to nearest,
// ties to even, so the tests hold Extended against it there, and skip those comparisons where
// long double is something else (53 bits with MSVC, 113 on arm64 Linux).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "data/value_set.h"
#include "platform/extended.h"

namespace long_double_reference {

inline constexpr bool kAvailable = std::numeric_limits<long double>::digits == 64;

// The same value as a long double; exact when kAvailable.
inline long double ToLongDouble(const Extended& x) {
  const long double magnitude = std::ldexp(static_cast<long double>(x.Significand()), x.Exponent());
  return x.IsNegative() ? -magnitude : magnitude;
}

// The same value as an Extended; exact when kAvailable.
inline Extended FromLongDouble(long double x) {
  if (x == 0) return {};
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(x), &exponent);
  const auto significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
  return Extended::FromParts(x < 0, significand, exponent - 64);
}

// The nearest whole number, half to even, in the default rounding mode.
inline int64_t RoundHalfEven(long double x) {
  return static_cast<int64_t>(static_cast<double>(std::rint(x)));
}

inline int32_t ColumnByQuotient(int32_t w, int32_t n, int32_t p) {
  const long double step = static_cast<long double>(w) / n;
  return static_cast<int32_t>(RoundHalfEven(step * p));
}

inline int32_t ColumnByProduct(int32_t w, int32_t n, int32_t p) {
  const long double product = static_cast<long double>(w) * p;
  return static_cast<int32_t>(RoundHalfEven(product / n));
}

inline int32_t ValueRow(int32_t w, int32_t v) {
  const long double fraction = static_cast<long double>(v) / kMaxValue;
  return static_cast<int32_t>(RoundHalfEven(w - fraction * w));
}

// Round(numerator * scale / n - offset), the arrangements' ramps.
inline int32_t Ramp(int32_t numerator, int32_t scale, int32_t n, int32_t offset) {
  const long double quotient = static_cast<long double>(numerator) * scale / n;
  return static_cast<int32_t>(RoundHalfEven(quotient - offset));
}

inline int32_t NextCombGap(int32_t gap, double factor) {
  const auto next =
      static_cast<int32_t>(static_cast<long double>(gap) / static_cast<long double>(factor));
  return next == 0 ? 1 : next;
}

// The general real format as it was: 18 significant digits from the C library's conversion,
// then rounded to `precision` digits half up.
inline std::string FormatGeneral(long double value, int precision, std::string_view separator) {
  constexpr int kRecoveredDigits = 18;
  if (value == 0.0L) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kRecoveredDigits - 1, value);
  const std::string text = buffer;
  const bool negative = text[0] == '-';
  const size_t e = text.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  int exponent = std::stoi(text.substr(e + 1)) + 1;
  if (static_cast<int>(digits.size()) > precision) {
    const bool up = digits[precision] >= '5';
    digits.resize(precision);
    if (up) {
      int i = precision - 1;
      while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      }
    }
  }
  while (!digits.empty() && digits.back() == '0')
    digits.pop_back();
  if (digits.empty()) return "0";
  std::string result = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= -3 && exponent <= precision) {
    if (exponent <= 0) {
      result += "0";
    } else {
      result += digits.substr(0, std::min(count, exponent));
      result.append(std::max(0, exponent - count), '0');
    }
    if (count > exponent) {
      result += separator;
      result.append(std::max(0, -exponent), '0');
      result += digits.substr(std::max(0, exponent));
    }
    return result;
  }
  result += digits[0];
  if (count > 1) {
    result += separator;
    result += digits.substr(1);
  }
  return result + "E" + std::to_string(exponent - 1);
}

inline std::string TimeText(uint32_t milliseconds, std::string_view separator) {
  return FormatGeneral(static_cast<long double>(milliseconds) / 1000, 15, separator) + " s";
}

inline std::string CountText(int64_t count, std::string_view separator) {
  if (count <= 1000000) return std::to_string(count);
  return FormatGeneral(static_cast<long double>(count) / 1000000, 4, separator) + " Mill.";
}

}  // namespace long_double_reference
