// SPDX-License-Identifier: GPL-3.0-or-later
// Four sorts that change the value set only by exchanging two elements. Each dispatches messages
// once per pass (Shaker-Sort once per double pass) and returns there when a stop is requested.

#include "data/run_state.h"
#include "data/value_set.h"
#include "run/run_loop.h"
#include "run/sort_run.h"

template <bool watched>
void RunLoop::JumpSort() {
  const int32_t n = anzahl;
  for (int32_t b = n; b >= 2; --b) {
    int32_t m = 1;
    for (int32_t j = 1; j <= b - 1; ++j) {
      Compared<watched>(j + 1, m);
      if (feld[j + 1] < feld[m]) Exchange(j + 1, m);
      m = j + 1;
    }
    // m has walked up to b, so this exchanges position b with itself: it only redraws the mark
    // of the pass's largest value, and it still counts as an exchange.
    Exchange(m, b);
    if (StoppedAtYieldPoint()) return;
  }
}

template <bool watched>
void RunLoop::RippleSort() {
  const int32_t n = anzahl;
  for (int32_t i = 1; i <= n; ++i) {
    // The scan stops short of position n, whose value only the last pass inserts; for j = i the
    // test holds, so each earlier pass exchanges position i with itself.
    for (int32_t j = 1; j <= n - 1; ++j) {
      Compared<watched>(i, j);
      if (feld[i] <= feld[j]) Exchange(i, j);
    }
    if (StoppedAtYieldPoint()) return;
  }
}

// Jump- and Ripple-Sort's inner loops are a comparison and an exchange: with the counters in
// thread-local memory, each comparison waited for the last one's store.
// Jump-Sort in one copy: in a copy without a canvas nothing would stand between the exchange's two
// stores, and the compiler would make the exchange of neighbours one 8-byte store again (see
// SortRun::Exchange).
template <bool watched>
void SortRun::JumpSort() {
  RunLoop(*this, canvas != nullptr).JumpSort<watched>();
}

template <bool watched>
void SortRun::RippleSort() {
  if (canvas != nullptr) {
    RunLoop(*this, true).RippleSort<watched>();
  } else {
    RunLoop(*this, false).RippleSort<watched>();
  }
}

template <bool watched>
void SortRun::SimpleSortWhole() {
  SimpleSort<watched>(1, anzahl);
}

template <bool watched>
void SortRun::SimpleSort(int32_t lo, int32_t hi) {
  for (int32_t b = hi; b >= lo + 1; --b) {
    for (int32_t j = lo; j <= b - 1; ++j) {
      Compared<watched>(j, b);
      // By call: this loop measured slower with the exchange inlined.
      if (feld[j] >= feld[b]) ExchangeByCall(j, b);
    }
    if (StoppedAtYieldPoint()) return;
  }
}

template <bool watched>
void SortRun::ShakerSort() {
  // The bounds and the last exchange position carry over from one double pass to the next, so
  // a sweep without exchange narrows the range from an earlier sweep's last exchange.
  int32_t l = 2;
  int32_t r = anzahl;
  int32_t k = anzahl;
  for (;;) {
    bool exchanged = false;
    for (int32_t j = r; j >= l; --j) {
      Compared<watched>(j - 1, j);
      if (feld[j - 1] > feld[j]) {
        Exchange(j - 1, j);
        k = j;
        exchanged = true;
      }
    }
    l = k + 1;
    for (int32_t j = l; j <= r; ++j) {
      Compared<watched>(j - 1, j);
      if (feld[j - 1] > feld[j]) {
        Exchange(j - 1, j);
        k = j;
        exchanged = true;
      }
    }
    r = k - 1;
    if (StoppedAtYieldPoint()) return;
    if (l > r || !exchanged) return;
  }
}

// Each algorithm's two instances, for the table: one that only counts its comparisons, and one
// that also tells a paced run's log of them.
template void SortRun::JumpSort<false>();
template void SortRun::JumpSort<true>();
template void SortRun::RippleSort<false>();
template void SortRun::RippleSort<true>();
template void SortRun::SimpleSortWhole<false>();
template void SortRun::SimpleSortWhole<true>();
template void SortRun::ShakerSort<false>();
template void SortRun::ShakerSort<true>();
// The tests run a range of its own.
template void SortRun::SimpleSort<false>(int32_t, int32_t);
