/*
 * Checks how a pacer thins out reads: Read takes the time since the previous read and from it sets
 * how many of the following Due calls answer false, and Restart clears that number so that the
 * next call is due.
 */
#include "platform/read_pacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::microseconds;

constexpr microseconds kInterval{100};

// Calls until the pacer asks for the next read.
uint32_t CallsUntilDue(ReadPacer& pacer) {
  // The call that answers true counts too, hence skips + 1 in the checks.
  uint32_t calls = 1;
  while (!pacer.Due())
    ++calls;
  return calls;
}

TEST(ReadPacer, ReadsAtEveryCallUntilItKnowsThePace) {
  ReadPacer pacer(kInterval);
  EXPECT_TRUE(pacer.Due());
  EXPECT_TRUE(pacer.Due());
}

TEST(ReadPacer, FastCallsSpaceTheReadsOutUpToTheBound) {
  ReadPacer pacer(kInterval);
  // Each fast read turns s skips into 2 * s + 1, until 63 stays 63 at the bound.
  const uint32_t expectedSkips[] = {1, 3, 7, 15, 31, 63, 63};
  for (uint32_t skips : expectedSkips) {
    pacer.Read(microseconds(1));
    EXPECT_EQ(pacer.Skips(), skips);
    EXPECT_EQ(CallsUntilDue(pacer), skips + 1);
  }
}

TEST(ReadPacer, ReadsThatComeLateEndTheSkippingAtOnce) {
  ReadPacer pacer(kInterval);
  for (int i = 0; i < 10; ++i)
    pacer.Read(microseconds(1));
  ASSERT_EQ(pacer.Skips(), ReadPacer::kMaxSkips);
  pacer.Read(kInterval + microseconds(1));
  EXPECT_EQ(pacer.Skips(), 0u);
  EXPECT_TRUE(pacer.Due());
}

TEST(ReadPacer, ReadsNearTheIntervalKeepThePace) {
  ReadPacer pacer(kInterval);
  pacer.Read(microseconds(1));
  pacer.Read(microseconds(1));
  ASSERT_EQ(pacer.Skips(), 3u);
  // Both ends of the range from half the interval to the whole leave the skips unchanged.
  for (microseconds sincePrevious : {kInterval / 2, kInterval}) {
    pacer.Read(sincePrevious);
    EXPECT_EQ(pacer.Skips(), 3u) << sincePrevious.count();
  }
}

TEST(ReadPacer, RestartReadsAtTheNextCall) {
  ReadPacer pacer(kInterval);
  pacer.Read(microseconds(1));
  pacer.Read(microseconds(1));
  pacer.Restart();
  EXPECT_EQ(pacer.Skips(), 0u);
  EXPECT_TRUE(pacer.Due());
}

}  // namespace
