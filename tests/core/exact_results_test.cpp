// SPDX-License-Identifier: GPL-3.0-or-later
// Where extended precision gives the exact result, rounded: the arrangements' ramps, the column
// with the product taken first, Comb-Sort's gap, the time and the counts in the result labels.
// Checked against whole-number arithmetic over every input the program can give, or a broad
// sample, so that they hold on every processor.

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "algorithms/comb_gap.h"
#include "data/ramp.h"
#include "data/value_set.h"
#include "platform/extended.h"
#include "plot/geometry.h"
#include "run/result_text.h"
#include "support/sweep.h"

namespace {

// numerator / denominator to the nearest whole number, a half to the even one; denominator > 0.
int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  if (remainder < 0) {
    --quotient;
    remainder += denominator;
  }
  if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
    ++quotient;
  return quotient;
}

TEST(ExactResults, RampsOfEveryPermittedCount) {
  for (int32_t n = 200; n <= 16000; n += 200) {
    for (int32_t i = n % kSweepStride; i <= n; i += kSweepStride) {
      for (int32_t numerator : {i, n - i}) {
        ASSERT_EQ(Ramp(numerator, kMaxValue, n), RoundedQuotient(int64_t{numerator} * 20000, n))
            << n << " " << numerator;
        ASSERT_EQ(Ramp(numerator, 2 * kMaxValue, n), RoundedQuotient(int64_t{numerator} * 40000, n))
            << n << " " << numerator;
        ASSERT_EQ(Ramp(numerator, 2 * kMaxValue, n, kMaxValue),
                  RoundedQuotient(int64_t{numerator} * 40000 - int64_t{20000} * n, n))
            << n << " " << numerator;
      }
    }
  }
}

// With the product first, only the one division rounds, and a quotient of these sizes is never
// so close to a half that it could round onto it.
TEST(ExactResults, ColumnsWithTheProductFirst) {
  for (int32_t w : {698, 1, 100, 1703, 3840}) {
    const int32_t step = (w == 698 ? 1 : 13) * kSweepStride;
    for (int32_t n = 200; n <= 16000; n += 200) {
      for (int32_t p = w % step; p < kFeldLength; p += step) {
        ASSERT_EQ(ColumnByProduct(w, n, p), RoundedQuotient(int64_t{w} * p, n))
            << w << " " << n << " " << p;
      }
    }
  }
}

TEST(ExactResults, CombSortGapIsFiveSeventhsForEveryGap) {
  const Extended factor = Extended::FromDouble(1.4);
  for (int32_t gap = 0; gap <= 1000000; gap += kSweepStride)
    ASSERT_EQ(NextCombGap(gap, factor), std::max(1, 5 * gap / 7)) << gap;
}

// The elapsed milliseconds as seconds with up to three decimals, written from whole numbers.
std::string ExactTimeText(uint32_t milliseconds) {
  std::string text = std::to_string(milliseconds / 1000);
  std::string fraction = std::to_string(1000 + milliseconds % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  if (!fraction.empty()) text.append(",").append(fraction);
  return text + " s";
}

TEST(ExactResults, TimeTexts) {
  std::vector<uint32_t> times;
  for (uint32_t ms = 0; ms <= 200000; ms += kSweepStride)
    times.push_back(ms);
  std::mt19937 random(12);
  for (int i = 0; i < 100000 / kSweepStride; ++i)
    times.push_back(random());
  for (uint32_t ms = 0xFFFFFFFFu - 1000; ms != 0; ++ms)
    times.push_back(ms);
  for (uint32_t ms : times)
    ASSERT_EQ(TimeText(ms, ","), ExactTimeText(ms)) << ms;
}

// A count above a million in millions, its decimal digits rounded to four half up, written
// from whole numbers: fixed up to 9999, from 10000 on as d,dddEn.
std::string ExactCountText(int64_t count) {
  const std::string digits = std::to_string(count);
  int exponent = static_cast<int>(digits.size()) - 6;  // digits before the point in millions
  int64_t head = std::stoll(digits.substr(0, 4));
  if (digits.size() > 4 && digits[4] >= '5') ++head;
  if (head == 10000) {
    head = 1000;
    ++exponent;
  }
  std::string kept = std::to_string(head);
  while (kept.back() == '0')
    kept.pop_back();
  std::string text;
  if (exponent <= 4) {
    text = kept.substr(0, std::min<size_t>(kept.size(), exponent));
    text.append(std::max<int>(0, exponent - static_cast<int>(kept.size())), '0');
    if (static_cast<int>(kept.size()) > exponent) text.append(",").append(kept, exponent);
  } else {
    text = kept.substr(0, 1);
    if (kept.size() > 1) text.append(",").append(kept, 1);
    text.append("E").append(std::to_string(exponent - 1));
  }
  return text + " Mill.";
}

TEST(ExactResults, CountTexts) {
  std::vector<int64_t> counts;
  for (int64_t c = 1000001; c <= 1100000; c += kSweepStride)
    counts.push_back(c);
  // Around every place where the fourth digit of the millions rounds.
  for (int64_t scale = 100; scale <= 10000000000000; scale *= 10) {
    for (int64_t head = 1000; head <= 9999; head += 3 * kSweepStride) {
      for (int64_t offset : {int64_t{-1}, int64_t{0}, int64_t{1}})
        counts.push_back(head * scale * 10 + 5 * scale + offset);
    }
  }
  std::mt19937_64 random(13);
  for (int i = 0; i < 100000 / kSweepStride; ++i)
    counts.push_back(1000001 + static_cast<int64_t>(random() >> (5 + i % 37)));
  for (int64_t count : counts) {
    if (count <= 1000000) continue;
    ASSERT_EQ(CountText(count, ","), ExactCountText(count)) << count;
  }
}

// Extended works on whole numbers only: the floating-point unit's rounding mode changes nothing.
TEST(ExactResults, TheFloatingPointRoundingModeDoesNotMatter) {
  const int savedMode = std::fegetround();
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    EXPECT_EQ(ColumnByQuotient(698, 2600, 650), 175) << mode;
    EXPECT_EQ(ColumnByProduct(698, 2600, 650), 174) << mode;
    EXPECT_EQ(ValueRow(698, 15000), 174) << mode;
    EXPECT_EQ(ValueRow(698, 5000), 524) << mode;
    EXPECT_EQ(Ramp(1, kMaxValue, 1600), 12) << mode;
    EXPECT_EQ(NextCombGap(200, Extended::FromDouble(1.4)), 142) << mode;
    EXPECT_EQ(CountText(1003500, ","), "1,004 Mill.") << mode;
    EXPECT_EQ(TimeText(123456, ","), "123,456 s") << mode;
  }
  std::fesetround(savedMode);
}

}  // namespace
