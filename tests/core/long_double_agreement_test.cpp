// SPDX-License-Identifier: GPL-3.0-or-later
// Extended against x86's long double, which the program used before and which has the same
// 64-bit significand and rounding: every operation, and every result of the formulas that the
// program evaluates in extended precision, over every input it can give them where that takes
// seconds. Skipped where long double is something else.

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "algorithms/comb_gap.h"
#include "data/ramp.h"
#include "data/value_set.h"
#include "platform/extended.h"
#include "platform/real_format.h"
#include "plot/geometry.h"
#include "run/result_text.h"
#include "support/long_double_reference.h"
#include "support/sweep.h"

namespace {

namespace reference = long_double_reference;

class LongDoubleAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!reference::kAvailable) {
      GTEST_SKIP() << "long double has " << std::numeric_limits<long double>::digits
                   << " significand bits here, not 64";
    }
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  }
};

// Random operands whose significands are mostly random, sometimes runs of ones and zeros or a
// single bit, the patterns where carries, cancellation and halves happen.
class Operands {
 public:
  explicit Operands(uint64_t seed) : random_(seed) {}

  Extended Next(int32_t lowestExponent, int32_t highestExponent) {
    uint64_t significand = random_();
    switch (random_() % 6) {
      case 0:
        significand = ~uint64_t{0} << (random_() % 64);
        break;
      case 1:
        significand = (uint64_t{1} << 63) | (random_() % 4);
        break;
      case 2:
        significand = ~(random_() % 4);
        break;
      default:
        break;
    }
    std::uniform_int_distribution<int32_t> exponent(lowestExponent, highestExponent);
    return Extended::FromParts(random_() % 2 == 0, significand, exponent(random_));
  }

  uint64_t Bits() { return random_(); }

 private:
  std::mt19937_64 random_;
};

TEST_F(LongDoubleAgreement, ConversionsAreExactBothWays) {
  Operands operands(1);
  for (int i = 0; i < 100000; ++i) {
    const Extended x = operands.Next(-200, 200);
    ASSERT_EQ(reference::FromLongDouble(reference::ToLongDouble(x)), x) << i;
  }
}

TEST_F(LongDoubleAgreement, EveryOperationRoundsAlike) {
  Operands operands(2);
  auto same = [](const Extended& ours, long double theirs) {
    return ours == reference::FromLongDouble(theirs);
  };
  for (int i = 0; i < 1000000 / kSweepStride; ++i) {
    const Extended a = operands.Next(-100, 100);
    // Exponents near a's as often as far from it: cancellation and halves need them close.
    const int32_t spread = i % 2 == 0 ? 3 : 140;
    const Extended b = operands.Next(a.Exponent() - spread, a.Exponent() + spread);
    const long double x = reference::ToLongDouble(a);
    const long double y = reference::ToLongDouble(b);
    ASSERT_TRUE(same(a + b, x + y)) << i;
    ASSERT_TRUE(same(a - b, x - y)) << i;
    ASSERT_TRUE(same(a * b, x * y)) << i;
    ASSERT_TRUE(same(a / b, x / y)) << i;
  }
}

TEST_F(LongDoubleAgreement, WholeNumbersAndDoublesConvertAlike) {
  Operands operands(3);
  for (int i = 0; i < 100000; ++i) {
    const auto whole = static_cast<int64_t>(operands.Bits());
    ASSERT_EQ(Extended(whole), reference::FromLongDouble(static_cast<long double>(whole)));
    const double real = std::ldexp(static_cast<double>(whole), -static_cast<int>(i % 120));
    ASSERT_EQ(Extended::FromDouble(real), reference::FromLongDouble(real)) << real;
  }
}

TEST_F(LongDoubleAgreement, RoundingAndTruncationToWholeNumbers) {
  Operands operands(4);
  for (int i = 0; i < 1000000 / kSweepStride; ++i) {
    // Values up to 2^40, many of them with few fraction bits, where halves lie.
    const Extended x = operands.Next(-80, -24);
    const long double y = reference::ToLongDouble(x);
    ASSERT_EQ(x.RoundHalfEven(), reference::RoundHalfEven(y)) << static_cast<double>(y);
    ASSERT_EQ(x.Truncate(), static_cast<int64_t>(y)) << static_cast<double>(y);
  }
}

// Every permitted count and every position of feld, in both orders, at the window's width; at
// other widths, narrow and wide, every 17th position.
TEST_F(LongDoubleAgreement, ColumnsOfEveryPositionInBothOrders) {
  for (int32_t w : {698, 1, 2, 3, 100, 697, 699, 1024, 1703, 3840}) {
    const int32_t step = (w == 698 ? 1 : 17) * kSweepStride;
    for (int32_t n = 200; n <= 16000; n += 200) {
      for (int32_t p = w % step; p < kFeldLength; p += step) {
        ASSERT_EQ(ColumnByQuotient(w, n, p), reference::ColumnByQuotient(w, n, p))
            << "w " << w << ", n " << n << ", p " << p;
        ASSERT_EQ(ColumnByProduct(w, n, p), reference::ColumnByProduct(w, n, p))
            << "w " << w << ", n " << n << ", p " << p;
      }
    }
  }
}

TEST_F(LongDoubleAgreement, RowsOfEveryValue) {
  // Every value up to the padding at the window's width and others, every width up to 4096 at
  // a sample of values.
  for (int32_t w : {698, 1, 2, 3, 100, 697, 699, 1024, 1703, 3840}) {
    for (int32_t v = 0; v <= 32767; v += kSweepStride)
      ASSERT_EQ(ValueRow(w, v), reference::ValueRow(w, v)) << "w " << w << ", v " << v;
  }
  for (int32_t w = 1; w <= 4096; ++w) {
    for (int32_t v = w % 101; v <= 32767; v += 101 * kSweepStride)
      ASSERT_EQ(ValueRow(w, v), reference::ValueRow(w, v)) << "w " << w << ", v " << v;
  }
}

// The ramps of the arrangements: every formula at every position of every permitted count.
TEST_F(LongDoubleAgreement, RampsOfEveryArrangement) {
  for (int32_t n = 200; n <= 16000; n += 200) {
    for (int32_t i = n % kSweepStride; i <= n; i += kSweepStride) {
      for (int32_t numerator : {i, n - i}) {
        ASSERT_EQ(Ramp(numerator, kMaxValue, n, 0), reference::Ramp(numerator, kMaxValue, n, 0));
        ASSERT_EQ(Ramp(numerator, 2 * kMaxValue, n, 0),
                  reference::Ramp(numerator, 2 * kMaxValue, n, 0));
        ASSERT_EQ(Ramp(numerator, 2 * kMaxValue, n, kMaxValue),
                  reference::Ramp(numerator, 2 * kMaxValue, n, kMaxValue));
      }
    }
  }
}

TEST_F(LongDoubleAgreement, CombSortGaps) {
  const Extended factor = Extended::FromDouble(1.4);
  for (int32_t gap = 0; gap <= 1000000; ++gap)
    ASSERT_EQ(NextCombGap(gap, factor), reference::NextCombGap(gap, 1.4)) << gap;
  // Other factors, as CombSort takes any.
  for (double other : {1.3, 1.25, 2.0, 1.0 / 3.0, 7.77}) {
    for (int32_t gap = 0; gap <= 20000; ++gap) {
      ASSERT_EQ(NextCombGap(gap, Extended::FromDouble(other)), reference::NextCombGap(gap, other))
          << other << " " << gap;
    }
  }
}

TEST_F(LongDoubleAgreement, TimeTexts) {
  // Every time up to 200 seconds, then a sample of the whole 32-bit range, its ends included.
  std::vector<uint32_t> times;
  for (uint32_t ms = 0; ms <= 200000; ms += kSweepStride)
    times.push_back(ms);
  std::mt19937 random(5);
  for (int i = 0; i < 100000 / kSweepStride; ++i)
    times.push_back(random());
  for (uint32_t ms = 0xFFFFFFFFu - 1000; ms != 0; ++ms)
    times.push_back(ms);
  for (uint32_t ms : times)
    ASSERT_EQ(TimeText(ms, ","), reference::TimeText(ms, ",")) << ms;
}

TEST_F(LongDoubleAgreement, CountTexts) {
  std::vector<int64_t> counts;
  for (int64_t c = 999000; c <= 1050000; c += kSweepStride)
    counts.push_back(c);
  // Around every place where the fourth digit of the millions rounds: ...x5 and ...x49999.
  for (int64_t scale = 100; scale <= 1000000000000; scale *= 10) {
    for (int64_t head = 1000; head <= 9999; head += 7 * kSweepStride) {
      for (int64_t offset : {int64_t{-1}, int64_t{0}, int64_t{1}})
        counts.push_back(head * scale * 10 + 5 * scale + offset);
    }
  }
  std::mt19937_64 random(6);
  for (int i = 0; i < 20000 / kSweepStride; ++i) {
    const int bits = 20 + i % 43;  // up to 2^62
    counts.push_back(static_cast<int64_t>(random() >> (64 - bits)));
  }
  counts.push_back(std::numeric_limits<int64_t>::max());
  for (int64_t count : counts)
    ASSERT_EQ(CountText(count, ","), reference::CountText(count, ",")) << count;
}

// The format on its own, for values of every size: all 18 recovered digits show at precision
// 18, and the roundings to fewer at the others.
TEST_F(LongDoubleAgreement, GeneralFormatOfAnyValue) {
  Operands operands(7);
  for (int i = 0; i < 60000 / kSweepStride; ++i) {
    const Extended x = operands.Next(-140, 60);
    const long double y = reference::ToLongDouble(x);
    for (int precision : {18, 15, 4, 1, 20}) {
      ASSERT_EQ(FormatGeneral(x, precision, ","), reference::FormatGeneral(y, precision, ","))
          << static_cast<double>(y) << " precision " << precision;
    }
  }
}

// Whole numbers of 19 digits that end in 5 lie exactly halfway between two of 18 digits: the
// C library's conversion takes the even one, and so does ours.
TEST_F(LongDoubleAgreement, RecoveredDigitsTakeTheEvenOneAtAHalf) {
  for (int64_t whole :
       {int64_t{1000000000000000005}, int64_t{1000000000000000015}, int64_t{1234567890123456785},
        int64_t{9223372036854775805}, int64_t{1999999999999999995}, int64_t{8999999999999999985}}) {
    for (int precision : {18, 4}) {
      ASSERT_EQ(FormatGeneral(Extended(whole), precision, ","),
                reference::FormatGeneral(static_cast<long double>(whole), precision, ","))
          << whole;
    }
  }
}

}  // namespace
