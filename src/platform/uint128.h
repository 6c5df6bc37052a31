// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

// Unsigned 128-bit arithmetic from two 64-bit halves, for the extended reals. Every compiler we
// build with has 64-bit integers, but not all of them a 128-bit type (MSVC has none), and one
// portable path is one path to test.
struct Uint128 {
  uint64_t high = 0;
  uint64_t low = 0;

  bool IsZero() const { return high == 0 && low == 0; }
  friend bool operator==(Uint128, Uint128) = default;
};

inline Uint128 Add(Uint128 a, Uint128 b) {
  const uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

// a - b for a >= b.
inline Uint128 Subtract(Uint128 a, Uint128 b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

inline int CountLeadingZeros(Uint128 a) {
  return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

// a * 2^count for 0 <= count < 128; bits shifted out of the top are lost.
inline Uint128 ShiftLeft(Uint128 a, int count) {
  if (count == 0) return a;
  if (count >= 64) return {a.low << (count - 64), 0};
  return {(a.high << count) | (a.low >> (64 - count)), a.low << count};
}

// a / 2^count for count >= 0, truncated; sets `lost` when a one bit falls off the bottom.
inline Uint128 ShiftRight(Uint128 a, int64_t count, bool& lost) {
  if (count == 0) return a;
  if (count >= 128) {
    lost = lost || !a.IsZero();
    return {};
  }
  if (count >= 64) {
    const int within = static_cast<int>(count - 64);
    const uint64_t dropped = within == 0 ? a.low : a.low | (a.high << (64 - within));
    lost = lost || dropped != 0;
    return {0, a.high >> within};
  }
  const int n = static_cast<int>(count);
  lost = lost || (a.low << (64 - n)) != 0;
  return {a.high >> n, (a.low >> n) | (a.high << (64 - n))};
}

// The full product of two 64-bit numbers, from four products of 32-bit halves.
inline Uint128 MultiplyWide(uint64_t a, uint64_t b) {
  constexpr uint64_t kHalf = 0xFFFFFFFFu;
  const uint64_t lowLow = (a & kHalf) * (b & kHalf);
  const uint64_t lowHigh = (a & kHalf) * (b >> 32);
  const uint64_t highLow = (a >> 32) * (b & kHalf);
  const uint64_t highHigh = (a >> 32) * (b >> 32);
  // The column of 2^32: three numbers below 2^32 each, so it cannot overflow.
  const uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kHalf)};
}

struct WideQuotient {
  uint64_t quotient = 0;
  uint64_t remainder = 0;
};

// dividend / divisor for a divisor whose top bit is set and dividend.high < divisor, so that
// the quotient fits 64 bits. Long division in base 2^32 (Knuth's algorithm D for two digits by
// one): each quotient digit is estimated from the divisor's leading digit, which is at least
// 2^31, so the estimate is at most two too large and the loops correct it.
inline WideQuotient DivideWide(Uint128 dividend, uint64_t divisor) {
  constexpr uint64_t kBase = uint64_t{1} << 32;
  const uint64_t divisorHigh = divisor >> 32;
  const uint64_t divisorLow = divisor & (kBase - 1);
  const uint64_t dividendLow1 = dividend.low >> 32;
  const uint64_t dividendLow0 = dividend.low & (kBase - 1);

  // Each step divides a partial remainder, shifted up by one digit with the next digit of the
  // dividend brought down, by the divisor; the products wrap modulo 2^64 where the true value
  // is known to fit.
  auto digit = [&](uint64_t partial, uint64_t next) {
    uint64_t estimate = partial / divisorHigh;
    uint64_t rest = partial - estimate * divisorHigh;
    while (estimate >= kBase || estimate * divisorLow > kBase * rest + next) {
      --estimate;
      rest += divisorHigh;
      if (rest >= kBase) break;
    }
    return estimate;
  };
  const uint64_t quotientHigh = digit(dividend.high, dividendLow1);
  const uint64_t middle = dividend.high * kBase + dividendLow1 - quotientHigh * divisor;
  const uint64_t quotientLow = digit(middle, dividendLow0);
  const uint64_t remainder = middle * kBase + dividendLow0 - quotientLow * divisor;
  return {quotientHigh * kBase + quotientLow, remainder};
}
