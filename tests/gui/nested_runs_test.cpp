// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <limits>

#include "platform/stack_limit.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

using NestedRuns = WindowTest;

// Each double click on "Abbruch !" stops the innermost run and starts one nested in its yield
// point. With Oet-Sort on 16000 values every nested run holds about a third of a megabyte of
// stack, so 450 of them are more than the stack holds.
TEST_F(NestedRuns, DoubleClicksDuringADeepSortNestOnlyAsFarAsTheStackHolds) {
  ChooseAlgorithm(QStringLiteral("Oet-Sort"));
  Prepare(16000, kUnsortiert);
  std::vector<int32_t> generated = Values();
  std::sort(generated.begin(), generated.end());

  constexpr int kDoubleClicks = 450;
  int doubleClicks = 0;
  int deepest = 0;
  size_t leastRoom = std::numeric_limits<size_t>::max();
  std::function<void()> doubleClick = [&] {
    deepest = std::max(deepest, window->ActiveRuns());
    leastRoom = std::min(leastRoom, StackRoom());
    if (++doubleClicks > kDoubleClicks) return;
    Later(doubleClick);
    Click(window->D1);
    Click(window->D1);
  };
  Later(doubleClick);
  StartRun();
  while (doubleClicks <= kDoubleClicks)
    QCoreApplication::processEvents();

  EXPECT_GT(deepest, 2);
  // A nested run starts only with room for the deepest sort left; one run of Oet-Sort then
  // takes well under a megabyte of it.
  EXPECT_GT(leastRoom, size_t{4} * 1024 * 1024);
  std::vector<int32_t> values = Values();
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, generated);
  EXPECT_EQ(window->ActiveRuns(), 0);
  EXPECT_TRUE(programState.stop);
  EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren"));
}

}  // namespace
