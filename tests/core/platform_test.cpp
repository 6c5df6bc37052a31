#include <gtest/gtest.h>

#include <cfenv>

#include "platform/pseudo_random.h"
#include "platform/real_format.h"
#include "platform/rounding.h"
#include "platform/tick_count.h"

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourInEveryRoundingMode) {
  struct Case {
    long double x;
    int64_t rounded;
  };
  const int savedMode = std::fegetround();
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const Case& c :
         {Case{0.5L, 0}, Case{1.5L, 2}, Case{2.5L, 2}, Case{174.5L, 174}, Case{175.5L, 176},
          Case{-0.5L, 0}, Case{-1.5L, -2}, Case{-2.5L, -2}, Case{12.4999L, 12},
          Case{12.5001L, 13}, Case{-3.2L, -3}, Case{-3.7L, -4}, Case{697.51L, 698},
          Case{0.0L, 0}}) {
      EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << static_cast<double>(c.x) << " mode " << mode;
    }
  }
  std::fesetround(savedMode);
}

TEST(PseudoRandom, FollowsTheLinearCongruentialSequence) {
  SetRandomSeed(0);
  // seed 1: upper half of 1 * 20000 is 0; seed 134775814: (134775814 * 20000) >> 32 = 627.
  EXPECT_EQ(Random(20000), 0);
  EXPECT_EQ(RandomSeed(), 1u);
  EXPECT_EQ(Random(20000), 627);
  EXPECT_EQ(RandomSeed(), 134775814u);
  SetRandomSeed(0xFFFFFFFFu);
  // seed wraps: 0xFFFFFFFF * 134775813 + 1 mod 2^32.
  const uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
  EXPECT_EQ(Random(6666), static_cast<int32_t>((uint64_t{next} * 6666u) >> 32));
}

TEST(PseudoRandom, StaysWithinItsRange) {
  SetRandomSeed(20261216);
  for (int i = 0; i < 100000; ++i) {
    const int32_t r = Random(20000);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 20000);
  }
}

TEST(PseudoRandom, RandomizeSeedsWithMillisecondsSinceMidnight) {
  Randomize();
  EXPECT_LT(RandomSeed(), 24u * 60 * 60 * 1000);
}

TEST(TickCount, ElapsedTimeWrapsModulo2To32) {
  EXPECT_EQ(TicksBetween(4294967290u, 10u), 16u);
  EXPECT_EQ(TicksBetween(100u, 1600u), 1500u);
}

TEST(FormatGeneral, FollowsTheGeneralRealFormat) {
  struct Case {
    long double value;
    int precision;
    const char* text;
  };
  for (const Case& c : {
           Case{0.0L, 15, "0"},
           Case{0.016L, 15, "0,016"},
           Case{1.5L, 15, "1,5"},
           Case{2.0L, 15, "2"},
           Case{123.456L, 15, "123,456"},
           Case{4294967.295L, 15, "4294967,295"},
           Case{1.0035L, 4, "1,004"},
           Case{1.234567L, 4, "1,235"},
           Case{9999.4999L, 4, "9999"},
           Case{9999.5L, 4, "1E4"},
           Case{12345.678901L, 4, "1,235E4"},
           Case{0.00012L, 4, "0,00012"},
           Case{0.000012L, 4, "1,2E-5"},
           Case{0.0012L, 4, "0,0012"},
           Case{-2.5L, 4, "-2,5"},
       }) {
    EXPECT_EQ(FormatGeneral(c.value, c.precision, ","), c.text);
  }
  EXPECT_EQ(FormatGeneral(1.5L, 15, "."), "1.5");
}

TEST(FormatGeneral, RoundsTheQuotientAsTheDecimalItStandsFor) {
  // 1003500 / 1000000 in 80 bits lies a hair below 1.0035: a plain rounding gives "1,003".
  const long double quotient = static_cast<long double>(1003500) / 1000000;
  EXPECT_EQ(FormatGeneral(quotient, 4, ","), "1,004");
}

}  // namespace
