// SPDX-License-Identifier: GPL-3.0-or-later
// The extended real on its own: exact conversions, each operation rounded to 64 bits with an
// exact half going to the even significand, and the 128-bit arithmetic under it. These
// expectations hold on every processor.

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/extended.h"
#include "platform/uint128.h"

namespace {

constexpr uint64_t kTop = uint64_t{1} << 63;

// The value significand * 2^exponent, the significand given with its top bit set.
Extended Parts(uint64_t significand, int32_t exponent, bool negative = false) {
  return Extended::FromParts(negative, significand, exponent);
}

TEST(Extended, WholeNumbersAreExact) {
  struct Case {
    int64_t value;
    uint64_t significand;
    int32_t exponent;
  };
  for (const Case& c : {
           Case{1, kTop, -63},
           Case{3, 0xC000000000000000u, -62},
           Case{698, 0xAE80000000000000u, -54},
           Case{-20000, 0x9C40000000000000u, -49},
           Case{std::numeric_limits<int64_t>::max(), 0xFFFFFFFFFFFFFFFEu, -1},
           Case{std::numeric_limits<int64_t>::min(), kTop, 0},
       }) {
    const Extended x(c.value);
    EXPECT_EQ(x.Significand(), c.significand) << c.value;
    EXPECT_EQ(x.Exponent(), c.exponent) << c.value;
    EXPECT_EQ(x.IsNegative(), c.value < 0) << c.value;
  }
  EXPECT_TRUE(Extended(0).IsZero());
  EXPECT_EQ(Extended(std::numeric_limits<uint64_t>::max()).Significand(),
            std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(Extended(uint32_t{4294967295u}), Extended(int64_t{4294967295}));
}

TEST(Extended, DoublesAreExact) {
  // 1.4 as a double is 0x3FF6666666666666: its 53 bits, moved to the top of 64.
  const Extended shrink = Extended::FromDouble(1.4);
  EXPECT_EQ(shrink.Significand(), 0xB333333333333000u);
  EXPECT_EQ(shrink.Exponent(), -63);
  EXPECT_EQ(Extended::FromDouble(-0.75), Parts(3, -2, true));
  EXPECT_EQ(Extended::FromDouble(0.0), Extended());
  EXPECT_EQ(Extended::FromDouble(std::ldexp(1.0, -1074)), Parts(1, -1074));
  // 1e300 is 0x1.7e43c8800759cp+996.
  EXPECT_EQ(Extended::FromDouble(1e300), Parts(0x17e43c8800759cu, 996 - 52));
}

// Each operation against its exact result, rounded by hand: the significand's last bit is
// 2^-63 relative to its top bit.
TEST(Extended, OperationsRoundToNearestWithHalvesToEven) {
  struct Case {
    const char* name;
    Extended result;
    Extended expected;
  };
  const Extended pow63 = Parts(kTop, 0);  // 2^63, whose neighbours are 1 above, 1/2 below
  const Extended pow32plus1 = Extended(uint64_t{0x100000001});
  const Extended pow32plus3 = Extended(uint64_t{0x100000003});
  for (const Case& c : {
           // 1/3 = 0.0101...: the bits below the significand are 0101..., more than a half.
           Case{"1/3", Extended(1) / 3, Parts(0xAAAAAAAAAAAAAAABu, -65)},
           Case{"2/3", Extended(2) / 3, Parts(0xAAAAAAAAAAAAAAABu, -64)},
           Case{"-1/3", Extended(-1) / 3, Parts(0xAAAAAAAAAAAAAAABu, -65, true)},
           Case{"1/10", Extended(1) / 10, Parts(0xCCCCCCCCCCCCCCCDu, -67)},
           Case{"20000/20000", Extended(20000) / 20000, Extended(1)},
           // 2^63 + 1/2 is half-way between 2^63 and 2^63 + 1: the even one is 2^63.
           Case{"2^63 + 1/2", pow63 + Extended(1) / 2, pow63},
           Case{"2^63 + 1 + 1/2", pow63 + Extended(1) + Extended(1) / 2, pow63 + Extended(2)},
           Case{"2^63 + 3/4", pow63 + Extended(3) / 4, pow63 + Extended(1)},
           // Below 2^63 the step is 1/2: 2^63 - 1/4 is half-way, the even one is 2^63.
           Case{"2^63 - 1/4", pow63 - Extended(1) / 4, pow63},
           // Bits far below that fall off still decide which side of the half it is.
           Case{"2^63 - (1/4 + 2^-65)", pow63 - Parts(kTop + 1, -65), Parts(~uint64_t{0}, -1)},
           Case{"2^63 - 2^-70", pow63 - Parts(1, -70), pow63},
           Case{"2^63 + (1/2 + 2^-64)", pow63 + Parts(kTop + 1, -64), pow63 + Extended(1)},
           // (2^32 + 1)^2 = 2^64 + 2^33 + 1: halved to 64 bits it ends in exactly 1/2.
           Case{"(2^32+1)^2", pow32plus1 * pow32plus1, Parts(0x8000000100000000u, 1)},
           Case{"(2^32+1)(2^32+3)", pow32plus1 * pow32plus3, Parts(0x8000000200000002u, 1)},
           Case{"x - x", Extended(698) - Extended(698), Extended()},
           Case{"0 - x", Extended() - Extended(5), Extended(-5)},
           Case{"2 - 2^-63", Extended(2) - Parts(1, -63), Parts(~uint64_t{0}, -63)},
           // Half-way between 2 - 2^-63 and 2.
           Case{"2 - 2^-64", Extended(2) - Parts(1, -64), Extended(2)},
       }) {
    EXPECT_EQ(c.result, c.expected) << c.name;
  }
}

TEST(Extended, RoundingToWholeNumbersTakesTheEvenOneAtAHalf) {
  struct Case {
    Extended x;
    int64_t rounded;
    int64_t truncated;
  };
  // Whatever the floating-point unit's rounding mode: nothing here uses it.
  const int savedMode = std::fegetround();
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const Case& c : {
             Case{Extended(1) / 2, 0, 0},
             Case{Extended(3) / 2, 2, 1},
             Case{Extended(5) / 2, 2, 2},
             Case{Extended(349) / 2, 174, 174},
             Case{Extended(351) / 2, 176, 175},
             Case{Extended(-1) / 2, 0, 0},
             Case{Extended(-3) / 2, -2, -1},
             Case{Extended(-5) / 2, -2, -2},
             Case{Extended(124999) / 10000, 12, 12},
             Case{Extended(125001) / 10000, 13, 12},
             Case{Extended(-32) / 10, -3, -3},
             Case{Extended(-37) / 10, -4, -3},
             Case{Extended(69751) / 100, 698, 697},
             Case{Extended(0), 0, 0},
             Case{Parts(1, -200), 0, 0},
             Case{Parts(kTop, -64), 0, 0},      // exactly 1/2
             Case{Parts(kTop + 1, -64), 1, 0},  // a hair above 1/2
             Case{Extended(std::numeric_limits<int64_t>::max()) / 1, INT64_MAX, INT64_MAX},
         }) {
      EXPECT_EQ(c.x.RoundHalfEven(), c.rounded) << "mode " << mode;
      EXPECT_EQ(c.x.Truncate(), c.truncated) << "mode " << mode;
    }
  }
  std::fesetround(savedMode);
}

TEST(Extended, NegationKeepsASingleZero) {
  EXPECT_EQ(-Extended(0), Extended(0));
  EXPECT_FALSE((-Extended(0)).IsNegative());
  EXPECT_EQ(-Extended(7), Extended(-7));
  EXPECT_EQ(Extended(-3) * Extended(-3), Extended(9));
  EXPECT_EQ(Extended(0) * Extended(-3), Extended(0));
  EXPECT_EQ(Extended(0) / Extended(-3), Extended(0));
}

TEST(Uint128, ShiftsAddAndSubtract) {
  bool lost = false;
  EXPECT_EQ(ShiftLeft({0, 1}, 64), (Uint128{1, 0}));
  EXPECT_EQ(ShiftLeft({0, 3}, 127), (Uint128{kTop, 0}));
  EXPECT_EQ(ShiftRight({1, 0}, 64, lost), (Uint128{0, 1}));
  EXPECT_FALSE(lost);
  EXPECT_EQ(ShiftRight({1, 1}, 1, lost), (Uint128{0, kTop}));
  EXPECT_TRUE(lost);
  lost = false;
  EXPECT_EQ(ShiftRight({kTop, 0}, 127, lost), (Uint128{0, 1}));
  EXPECT_FALSE(lost);
  EXPECT_EQ(ShiftRight({0, 1}, 500, lost), (Uint128{}));
  EXPECT_TRUE(lost);
  EXPECT_EQ(Add({0, ~uint64_t{0}}, {0, 1}), (Uint128{1, 0}));
  EXPECT_EQ(Subtract({1, 0}, {0, 1}), (Uint128{0, ~uint64_t{0}}));
  EXPECT_EQ(CountLeadingZeros({0, 1}), 127);
  EXPECT_EQ(CountLeadingZeros({1, 0}), 63);
}

#if defined(__SIZEOF_INT128__)
// Where the compiler has a 128-bit type, it checks the long multiplication and division.
TEST(Uint128, ProductsAndQuotientsAgreeWithTheCompilers128Bits) {
  using Native = unsigned __int128;
  std::mt19937_64 random(11);
  auto check = [](uint64_t high, uint64_t low, uint64_t divisor) {
    const Native dividend = (Native{high} << 64) | low;
    const WideQuotient q = DivideWide({high, low}, divisor);
    ASSERT_EQ(q.quotient, static_cast<uint64_t>(dividend / divisor)) << high << " " << low;
    ASSERT_EQ(q.remainder, static_cast<uint64_t>(dividend % divisor)) << high << " " << low;
    const Uint128 product = MultiplyWide(low, divisor);
    const Native expected = Native{low} * divisor;
    ASSERT_EQ(product,
              (Uint128{static_cast<uint64_t>(expected >> 64), static_cast<uint64_t>(expected)}));
  };
  // Divisors and dividends at the edges, where the digit estimates need correcting.
  const uint64_t edges[] = {kTop,
                            kTop + 1,
                            kTop + 0xFFFFFFFFu,
                            kTop | (uint64_t{0xFFFFFFFF} << 32),
                            0xFFFFFFFF00000000u,
                            0xFFFFFFFF00000001u,
                            ~uint64_t{0},
                            ~uint64_t{0} - 1};
  for (uint64_t divisor : edges) {
    for (uint64_t high : {uint64_t{0}, divisor - 1, divisor >> 1, divisor - kTop}) {
      for (uint64_t low : {uint64_t{0}, ~uint64_t{0}, kTop, uint64_t{0xFFFFFFFF}, divisor})
        check(high, low, divisor);
    }
  }
  for (int i = 0; i < 200000; ++i) {
    const uint64_t divisor = random() | kTop;
    // The dividend's high half below the divisor; often just below, with runs of ones.
    const uint64_t high = i % 2 == 0 ? random() % divisor : divisor - 1 - random() % 4;
    const uint64_t low = i % 3 == 0 ? ~uint64_t{0} << (random() % 64) : random();
    check(high, low, divisor);
  }
}
#endif

}  // namespace
