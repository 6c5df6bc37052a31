// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/real_format.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// 18 significant digits recover the decimal an extended real was meant to be: its 64-bit
// significand holds some 19 digits, so the last one absorbs the rounding of the quotient that
// made it ("1003500 / 1000000" lies a hair below 1.0035 and recovers as 1.00350000000000000).
constexpr int kRecoveredDigits = 18;

struct Decimal {
  bool negative = false;
  std::string digits;  // without leading zeros; empty for zero
  int exponent = 0;    // digits before the decimal point: value = 0.digits x 10^exponent
};

// A whole number of any size, in 32-bit limbs, least significant first: just enough to write
// an extended real's exact decimal expansion.
class Natural {
 public:
  explicit Natural(uint64_t value)
      : limbs_{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)} {}

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  }

  // Divides in place and returns the remainder.
  uint32_t DivideBy(uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
      const uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (!limbs_.empty() && limbs_.back() == 0)
      limbs_.pop_back();
    return static_cast<uint32_t>(remainder);
  }

  bool IsZero() const { return limbs_.empty(); }

 private:
  std::vector<uint32_t> limbs_;
};

// The decimal digits of a whole number, without leading zeros.
std::string DecimalDigits(Natural number) {
  constexpr uint32_t kChunk = 1000000000;  // nine digits at a time
  std::string reversed;
  while (!number.IsZero()) {
    uint32_t chunk = number.DivideBy(kChunk);
    for (int i = 0; i < 9; ++i) {
      reversed += static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  }
  while (!reversed.empty() && reversed.back() == '0')
    reversed.pop_back();
  return {reversed.rbegin(), reversed.rend()};
}

// Adds one to the last digit, carrying; all nines become 1 followed by zeros, one digit fewer,
// with the exponent one higher.
void IncrementLastDigit(Decimal& d) {
  int i = static_cast<int>(d.digits.size()) - 1;
  while (i >= 0 && d.digits[i] == '9')
    d.digits[i--] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  }
}

// The value's kRecoveredDigits significant digits, rounded to nearest with an exact half going
// to the even digit, from its exact decimal expansion: significand * 2^e is a whole number for
// e >= 0, and significand * 5^-e / 10^-e for e < 0.
Decimal ToDecimal(const Extended& value) {
  Decimal d;
  if (value.IsZero()) return d;
  d.negative = value.IsNegative();
  Natural whole(value.Significand());
  int fractionDigits = 0;
  for (int32_t e = value.Exponent(); e > 0; e -= 31)
    whole.MultiplyBy(uint32_t{1} << std::min(e, 31));
  constexpr int kFivesPerStep = 13;  // 5^13 < 2^32
  for (int32_t e = -value.Exponent(); e > 0; e -= kFivesPerStep) {
    const int fives = std::min(e, kFivesPerStep);
    uint32_t factor = 1;
    for (int i = 0; i < fives; ++i)
      factor *= 5;
    whole.MultiplyBy(factor);
    fractionDigits += fives;
  }
  const std::string exact = DecimalDigits(std::move(whole));
  d.exponent = static_cast<int>(exact.size()) - fractionDigits;
  d.digits = exact.substr(0, kRecoveredDigits);
  if (static_cast<int>(exact.size()) > kRecoveredDigits) {
    const char first = exact[kRecoveredDigits];
    const bool moreBelow = exact.find_first_not_of('0', kRecoveredDigits + 1) != std::string::npos;
    const bool lastOdd = (d.digits.back() - '0') % 2 != 0;
    if (first > '5' || (first == '5' && (moreBelow || lastOdd))) IncrementLastDigit(d);
  }
  return d;
}

// Rounds to `precision` digits as the decimal number they stand for: a 5 in the first dropped
// digit rounds away from zero.
void RoundTo(Decimal& d, int precision) {
  if (static_cast<int>(d.digits.size()) > precision) {
    const bool up = d.digits[precision] >= '5';
    d.digits.resize(precision);
    if (up) IncrementLastDigit(d);
  }
  while (!d.digits.empty() && d.digits.back() == '0')
    d.digits.pop_back();
}

std::string Fixed(const Decimal& d, std::string_view separator) {
  std::string text;
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    text = "0";
  } else {
    text = d.digits.substr(0, std::min(count, d.exponent));
    text.append(std::max(0, d.exponent - count), '0');
  }
  if (count > d.exponent) {
    text += separator;
    text.append(std::max(0, -d.exponent), '0');
    text += d.digits.substr(std::max(0, d.exponent));
  }
  return text;
}

std::string Scientific(const Decimal& d, std::string_view separator) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) {
    text += separator;
    text += d.digits.substr(1);
  }
  return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatGeneral(const Extended& value, int precision, std::string_view decimalSeparator) {
  Decimal d = ToDecimal(value);
  RoundTo(d, precision);
  if (d.digits.empty()) return "0";
  const std::string sign = d.negative ? "-" : "";
  if (d.exponent >= -3 && d.exponent <= precision) return sign + Fixed(d, decimalSeparator);
  return sign + Scientific(d, decimalSeparator);
}
