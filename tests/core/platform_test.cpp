// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/pseudo_random.h"
#include "platform/tick_count.h"

namespace {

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
  // The factor is widened to 64 bits before the multiplication; in 32-bit arithmetic the product
  // would lose the upper half that the shift extracts.
  EXPECT_EQ(Random(6666), static_cast<int32_t>((uint64_t{next} * 6666u) >> 32));
}

TEST(PseudoRandom, StaysWithinItsRange) {
  // A fixed seed gives the same 100000 draws on every run, so a failure can be repeated.
  SetRandomSeed(20261216);
  for (int i = 0; i < 100000; ++i) {
    const int32_t r = Random(20000);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 20000);
  }
}

TEST(PseudoRandom, RandomizeSeedsWithMillisecondsSinceMidnight) {
  Randomize();
  // The seed depends on the time of day, so just the bound of 86,400,000 is checked.
  EXPECT_LT(RandomSeed(), 24u * 60 * 60 * 1000);
}

TEST(TickCount, ElapsedTimeWrapsModulo2To32) {
  // Unsigned subtraction: 6 ticks up to the wrap plus 10 after it.
  EXPECT_EQ(TicksBetween(4294967290u, 10u), 16u);
  EXPECT_EQ(TicksBetween(100u, 1600u), 1500u);
}

}  // namespace
