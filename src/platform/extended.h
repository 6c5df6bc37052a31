// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

struct Uint128;

// A real with a 64-bit significand whose every operation rounds to nearest, an exact half going
// to the even neighbour: the extended precision in which the plot's columns and rows, the
// arrangements, the result texts and Comb-Sort's gap are computed, in the order their formulas
// give, since the order can decide a half. The same bits on every compiler and processor, unlike
// `long double`, which has this significand only on x86 with GCC or Clang (53 bits with MSVC,
// 113 on arm64 Linux). Computed with integers alone, so the floating-point unit's rounding mode
// does not matter either.
//
// Only what those formulas need: finite values, no infinities or NaN, no exponent limits; a
// division by zero is not allowed.
class Extended {
 public:
  constexpr Extended() = default;

  // Exact: every 64-bit integer fits the significand. Implicit, so that a formula reads as
  // written: Extended(w) / n * p.
  template <std::integral Integer>
  constexpr Extended(Integer value) {  // NOLINT(google-explicit-constructor)
    uint64_t magnitude = static_cast<uint64_t>(value);
    if constexpr (std::is_signed_v<Integer>) {
      negative_ = value < 0;
      if (negative_) magnitude = uint64_t{0} - magnitude;
    }
    if (magnitude == 0) return;
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    exponent_ = -shift;
  }

  // Exact: a double's significand has 53 bits.
  static Extended FromDouble(double value);

  // (negative ? -1 : 1) * significand * 2^exponent, exactly.
  static Extended FromParts(bool negative, uint64_t significand, int32_t exponent);

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  Extended operator-() const;

  // Same value; zero has a single form.
  friend bool operator==(const Extended& a, const Extended& b) = default;

  // The nearest whole number, an exact half going to the even one. |value| must be below 2^63.
  int64_t RoundHalfEven() const;
  // The whole number toward zero. |value| must be below 2^63.
  int64_t Truncate() const;

  // The value is Significand() * 2^Exponent(), negated if IsNegative(); the significand's top
  // bit is set unless the value is zero.
  bool IsZero() const { return significand_ == 0; }
  bool IsNegative() const { return negative_; }
  uint64_t Significand() const { return significand_; }
  int32_t Exponent() const { return exponent_; }

 private:
  // magnitude * 2^exponent, rounded to 64 bits; `inexactBelow` tells that the exact value lies
  // strictly between magnitude and magnitude + 1 (bits fell off the bottom before).
  static Extended Rounded(bool negative, Uint128 magnitude, int64_t exponent, bool inexactBelow);

  // In this order the value takes 16 bytes and travels in two registers.
  uint64_t significand_ = 0;
  int32_t exponent_ = 0;
  bool negative_ = false;
};
