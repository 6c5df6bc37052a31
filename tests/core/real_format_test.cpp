// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/extended.h"
#include "platform/real_format.h"

namespace {

TEST(FormatGeneral, FollowsTheGeneralRealFormat) {
  // Values as the program makes them: quotients of whole numbers in extended precision.
  struct Case {
    int64_t numerator;
    int64_t denominator;
    int precision;
    const char* text;
  };
  // The precision counts significant digits. Scientific form starts when rounding leaves more
  // digits before the separator than that: 9999.4999 at 4 gives "9999", but 9999.5 rounds up to
  // 10000 and gives "1E4". At the small end 0.00012 is still written out, while 0.000012 becomes
  // "1,2E-5". Trailing zeros are dropped.
  for (const Case& c : {
           Case{0, 1, 15, "0"},
           Case{16, 1000, 15, "0,016"},
           Case{3, 2, 15, "1,5"},
           Case{2, 1, 15, "2"},
           Case{123456, 1000, 15, "123,456"},
           Case{4294967295, 1000, 15, "4294967,295"},
           Case{10035, 10000, 4, "1,004"},
           Case{1234567, 1000000, 4, "1,235"},
           Case{99994999, 10000, 4, "9999"},
           Case{99995, 10, 4, "1E4"},
           Case{12345678901, 1000000, 4, "1,235E4"},
           Case{12, 100000, 4, "0,00012"},
           Case{12, 1000000, 4, "1,2E-5"},
           Case{12, 10000, 4, "0,0012"},
           Case{-5, 2, 4, "-2,5"},
           Case{99999, 100000, 4, "1"},
           Case{123, 1, 2, "1,2E2"},
           Case{120, 1, 2, "1,2E2"},
           Case{1, 3, 18, "0,333333333333333333"},
       }) {
    // The numerator is converted before dividing; in whole numbers 16 / 1000 would already be 0.
    const Extended value = Extended(c.numerator) / c.denominator;
    EXPECT_EQ(FormatGeneral(value, c.precision, ","), c.text)
        << c.numerator << " / " << c.denominator;
  }
  EXPECT_EQ(FormatGeneral(Extended(3) / 2, 15, "."), "1.5");
}

TEST(FormatGeneral, RoundsTheQuotientAsTheDecimalItStandsFor) {
  // 1003500 / 1000000 in 64 bits lies a hair below 1.0035: a plain rounding gives "1,003".
  const Extended quotient = Extended(1003500) / 1000000;
  EXPECT_EQ(FormatGeneral(quotient, 4, ","), "1,004");
  // The recovered digits are those of 1.0035 exactly.
  EXPECT_EQ(FormatGeneral(quotient, 18, ","), "1,0035");
}

TEST(FormatGeneral, RecoversEighteenDigitsWithTheEvenOneAtAHalf) {
  struct Case {
    int64_t whole;
    const char* text;
  };
  // 19-digit whole numbers are exact; those ending in 5 lie half-way between two of 18 digits.
  for (const Case& c : {
           // The digits 100000000000000000|5 keep the even 0, while 100000000000000001|5 goes up
           // to the even 2. In the last case the carry runs through all the nines and leaves a
           // single digit.
           Case{1000000000000000005, "1E18"},
           Case{1000000000000000015, "1,00000000000000002E18"},
           Case{1000000000000000016, "1,00000000000000002E18"},
           Case{1000000000000000014, "1,00000000000000001E18"},
           Case{1999999999999999995, "2E18"},
       }) {
    EXPECT_EQ(FormatGeneral(Extended(c.whole), 18, ","), c.text) << c.whole;
  }
}

TEST(FormatGeneral, VeryLargeAndVerySmallValues) {
  // 2^200 is about 1.607E60, and 2^-200 about 6.223E-61.
  EXPECT_EQ(FormatGeneral(Extended::FromParts(false, 1, 200), 4, ","), "1,607E60");
  EXPECT_EQ(FormatGeneral(Extended::FromParts(true, 1, -200), 4, ","), "-6,223E-61");
  EXPECT_EQ(FormatGeneral(Extended(1) / 1000, 4, ","), "0,001");
  EXPECT_EQ(FormatGeneral(Extended(1) / 10000, 4, ","), "0,0001");
  EXPECT_EQ(FormatGeneral(Extended(1) / 100000, 4, ","), "1E-5");
}

}  // namespace
