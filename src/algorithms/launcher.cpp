// SPDX-License-Identifier: GPL-3.0-or-later
// Makes each algorithm's instances, one line per algorithm, and runs the one a run asks for.

#include "run/launcher.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "algorithms/bubble.h"
#include "algorithms/exchange.h"
#include "algorithms/gap_network.h"
#include "algorithms/heap.h"
#include "algorithms/insertion.h"
#include "algorithms/partition.h"
#include "run/algorithm_table.h"
#include "run/run_loop.h"

namespace {

using Instance = void (*)(SortRun&);

// An algorithm's three instances, each a function that holds the run's state in its RunLoop, a
// local whose address only the inlined algorithm sees.
struct Instances {
  int32_t number;
  Instance counting;
  Instance drawing;
  Instance watching;
};

template <auto count>
void Counting(SortRun& run) {
  CountingLoop loop(run, false);
  count(loop);
}

template <auto sort>
void Drawing(SortRun& run) {
  UnwatchedLoop loop(run, true);
  sort(loop);
}

template <auto watch>
void Watching(SortRun& run) {
  WatchedLoop loop(run, true);
  watch(loop);
}

// The algorithm of the table's row `caption`: counting and drawing in copies of their own, whose
// element operations need not test for a canvas, and watching.
template <auto count, auto sort, auto watch>
constexpr Instances Of(std::string_view caption) {
  return {NumberOf(caption), &Counting<count>, &Drawing<sort>, &Watching<watch>};
}

using C = CountingLoop;
using U = UnwatchedLoop;
using W = WatchedLoop;

constexpr std::array<Instances, kAlgorithms.size()> kInstances{{
    Of<BitonicSortWhole<C>, BitonicSortWhole<U>, BitonicSortWhole<W>>("Bitonic-Sort"),
    Of<BSortWhole<C>, BSortWhole<U>, BSortWhole<W>>("B-Sort"),
    Of<BubbleSort1<C>, BubbleSort1<U>, BubbleSort1<W>>("Bubble-Sort 1"),
    Of<BubbleSort2<C>, BubbleSort2<U>, BubbleSort2<W>>("Bubble-Sort 2"),
    Of<CombSortWhole<C>, CombSortWhole<U>, CombSortWhole<W>>("Comb-Sort"),
    Of<HeapSortBottomUp<C>, HeapSortBottomUp<U>, HeapSortBottomUp<W>>("Heapsort (Bottom-Up)"),
    Of<HeapSort<C>, HeapSort<U>, HeapSort<W>>("Heap-Sort"),
    Of<InsertSortBinary<C>, InsertSortBinary<U>, InsertSortBinary<W>>("Insert-Sort (binär)"),
    Of<InsertSort<C>, InsertSort<U>, InsertSort<W>>("Insert-Sort"),
    Of<JumpSort<C>, JumpSort<U>, JumpSort<W>>("Jump-Sort"),
    Of<OetSortWhole<C>, OetSortWhole<U>, OetSortWhole<W>>("Oet-Sort"),
    Of<QuickSort<C>, QuickSort<U>, QuickSort<W>>("Quick-Sort"),
    Of<RippleSort<C>, RippleSort<U>, RippleSort<W>>("Ripple-Sort"),
    Of<SelectSort<C>, SelectSort<U>, SelectSort<W>>("Select-Sort"),
    Of<ShakerSort<C>, ShakerSort<U>, ShakerSort<W>>("Shaker-Sort"),
    Of<ShellSort<C>, ShellSort<U>, ShellSort<W>>("Shell-Sort"),
    Of<SimpleSortWhole<C>, SimpleSortWhole<U>, SimpleSortWhole<W>>("Simple-Sort"),
    Of<StoogeSortWhole<C>, StoogeSortWhole<U>, StoogeSortWhole<W>>("Stooge-Sort"),
}};

constexpr bool EveryRowHasItsInstances() {
  for (size_t row = 0; row < kAlgorithms.size(); ++row)
    if (kInstances[row].number != kAlgorithms[row].number) return false;
  return true;
}
static_assert(EveryRowHasItsInstances(), "one line per row of the table, in the table's order");

}  // namespace

void LaunchAlgorithm(int32_t verfahren, SortRun& run, Backing backing) {
  for (const Instances& instances : kInstances) {
    if (instances.number != verfahren) continue;
    switch (backing) {
      case Backing::kCounting:
        return instances.counting(run);
      case Backing::kDrawing:
        return instances.drawing(run);
      case Backing::kWatching:
        return instances.watching(run);
    }
  }
}
