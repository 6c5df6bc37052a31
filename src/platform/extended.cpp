// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/extended.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "platform/uint128.h"

namespace {

constexpr uint64_t kTopBit = uint64_t{1} << 63;

bool MagnitudeBelow(const Extended& a, const Extended& b) {
  if (a.Exponent() != b.Exponent()) return a.Exponent() < b.Exponent();
  return a.Significand() < b.Significand();
}

// For a magnitude of 2^63 or more, out of the whole numbers' range: the nearest end of it.
int64_t Saturated(bool negative) {
  return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace

Extended Extended::FromDouble(double value) {
  static_assert(std::numeric_limits<double>::radix == 2 &&
                std::numeric_limits<double>::digits <= 64);
  assert(std::isfinite(value));
  if (value == 0) return {};
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // in [1/2, 1)
  // A whole number below 2^64: scaling by a power of two loses no bit.
  const auto significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
  return FromParts(value < 0, significand, exponent - 64);
}

Extended Extended::FromParts(bool negative, uint64_t significand, int32_t exponent) {
  if (significand == 0) return {};
  const int shift = std::countl_zero(significand);
  Extended result;
  result.negative_ = negative;
  result.significand_ = significand << shift;
  result.exponent_ = exponent - shift;
  return result;
}

Extended Extended::Rounded(bool negative, Uint128 magnitude, int64_t exponent, bool inexactBelow) {
  if (magnitude.IsZero()) return {};  // an exact zero: nothing can have fallen off below it
  const int shift = CountLeadingZeros(magnitude);
  magnitude = ShiftLeft(magnitude, shift);
  uint64_t significand = magnitude.high;
  exponent += 64 - shift;
  // What lies below the significand, against half of its last bit.
  const uint64_t rest = magnitude.low;
  const bool aboveHalf = rest > kTopBit || (rest == kTopBit && inexactBelow);
  const bool exactHalf = rest == kTopBit && !inexactBelow;
  if (aboveHalf || (exactHalf && (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {  // carried out of the top: 2^64 is 2^63 * 2
      significand = kTopBit;
      ++exponent;
    }
  }
  Extended result;
  result.negative_ = negative;
  result.significand_ = significand;
  result.exponent_ = static_cast<int32_t>(exponent);
  return result;
}

Extended operator+(const Extended& a, const Extended& b) {
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  const bool aLarger = !MagnitudeBelow(a, b);
  const Extended& large = aLarger ? a : b;
  const Extended& small = aLarger ? b : a;
  // Both significands scaled by 2^63, one bit below the top, so that a sum cannot carry out.
  const Uint128 largeBits{large.significand_ >> 1, large.significand_ << 63};
  bool lost = false;
  const Uint128 smallBits = ShiftRight({small.significand_ >> 1, small.significand_ << 63},
                                       int64_t{large.exponent_} - small.exponent_, lost);
  Uint128 result;
  if (a.negative_ == b.negative_) {
    result = Add(largeBits, smallBits);
  } else {
    // The small operand is a little more than smallBits when bits were lost: the difference is
    // then a little more than largeBits - smallBits - 1.
    result = Subtract(largeBits, smallBits);
    if (lost) result = Subtract(result, {0, 1});
  }
  return Extended::Rounded(large.negative_, result, int64_t{large.exponent_} - 63, lost);
}

Extended operator-(const Extended& a, const Extended& b) {
  return a + -b;
}

Extended Extended::operator-() const {
  Extended result = *this;
  if (!IsZero()) result.negative_ = !negative_;
  return result;
}

Extended operator*(const Extended& a, const Extended& b) {
  if (a.IsZero() || b.IsZero()) return {};
  // The product of two 64-bit significands is exact in 128 bits.
  return Extended::Rounded(a.negative_ != b.negative_, MultiplyWide(a.significand_, b.significand_),
                           int64_t{a.exponent_} + b.exponent_, false);
}

Extended operator/(const Extended& a, const Extended& b) {
  assert(!b.IsZero());
  if (a.IsZero()) return {};
  // The quotient of the significands lies between 1/2 and 2. Scaled so that its whole part has
  // exactly 64 bits, it comes with a remainder that places the rest against half a last bit.
  const bool atLeastOne = a.significand_ >= b.significand_;
  const Uint128 dividend =
      atLeastOne ? Uint128{a.significand_ >> 1, a.significand_ << 63} : Uint128{a.significand_, 0};
  const WideQuotient q = DivideWide(dividend, b.significand_);
  // remainder / divisor, the part below the quotient's last bit, is a half or more when the
  // remainder is at least what is left of the divisor. It is never exactly a half: the quotient
  // would then be an odd number of 65 bits over a power of two, and the dividend, that odd
  // number times the divisor's odd part, would have more than 64 bits.
  const uint64_t below = q.remainder >= b.significand_ - q.remainder ? kTopBit : 0;
  const bool inexactBelow = q.remainder != 0;
  const int64_t exponent = int64_t{a.exponent_} - b.exponent_ - (atLeastOne ? 63 : 64) - 64;
  return Extended::Rounded(a.negative_ != b.negative_, {q.quotient, below}, exponent, inexactBelow);
}

int64_t Extended::RoundHalfEven() const {
  if (IsZero()) return 0;
  if (exponent_ >= 0) return Saturated(negative_);
  // The significand is below 2^64, so the value is below 1/2.
  if (exponent_ < -64) return 0;
  const int fractionBits = -exponent_;
  uint64_t whole = fractionBits == 64 ? 0 : significand_ >> fractionBits;
  // The fraction moved to the top of 64 bits, so that a half is exactly the top bit.
  const uint64_t fraction = fractionBits == 64 ? significand_ : significand_ << (64 - fractionBits);
  if (fraction > kTopBit || (fraction == kTopBit && (whole & 1) != 0)) ++whole;
  return negative_ ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
}

int64_t Extended::Truncate() const {
  if (IsZero()) return 0;
  if (exponent_ >= 0) return Saturated(negative_);
  if (exponent_ <= -64) return 0;
  const uint64_t whole = significand_ >> -exponent_;
  return negative_ ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
}
