// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/value_set.h"

#include "data/arrangements.h"
#include "data/ramp.h"
#include "platform/pseudo_random.h"

// Fills a value array in one of eight arrangements. GenerateValues hands FillValues the program's
// array, count and generator, and calls the watcher only once the values are written. Draws are
// made in ascending position, so the same seed, n and k repeat the same set.
sfeld feld;
std::function<void()> onValuesGenerated;

namespace {

int32_t Rising(int32_t i, int32_t n) {
  return Ramp(i, kMaxValue, n);
}
int32_t Falling(int32_t i, int32_t n) {
  return Ramp(n - i, kMaxValue, n);
}

}  // namespace

// `values` must already have at least n + 1 elements, as nothing here resizes it.
bool FillValues(sfeld& values, int32_t n, int32_t k, PseudoRandom& random) {
  const int32_t h = n / 2;
  const int32_t t = n / 3;
  switch (k) {
    case kUnsortiert:
      for (int32_t i = 1; i <= n; ++i)
        values[i] = random.Next(kMaxValue);
      break;
    case kEntgegengesetzt:
      for (int32_t i = 1; i <= n; ++i)
        values[i] = Falling(i, n);
      break;
    case kVorsortiert:
      for (int32_t i = 1; i <= n; ++i)
        values[i] = Rising(i, n);
      break;
    case kErsteHaelfteVorsortiert:
      for (int32_t i = 1; i <= h; ++i)
        values[i] = Ramp(i, 2 * kMaxValue, n);
      for (int32_t i = h + 1; i <= n; ++i)
        values[i] = Ramp(n - i, 2 * kMaxValue, n);
      break;
    // A valley: n = 100 gives 19600 at position 1, 0 at 50, 400 at 51 and 20000 at 100.
    case kZweiteHaelfteVorsortiert:
      for (int32_t i = 1; i <= h; ++i)
        values[i] = Ramp(n - i, 2 * kMaxValue, n, kMaxValue);
      for (int32_t i = h + 1; i <= n; ++i)
        values[i] = Ramp(i, 2 * kMaxValue, n, kMaxValue);
      break;
    // For n = 10, t is 3: positions 4..6 draw from 6666..13331, and the remainder of the division
    // lengthens the last part to 7..10.
    case kDrittelUnsortiert:
      for (int32_t i = 1; i <= t; ++i)
        values[i] = Rising(i, n);
      for (int32_t i = t + 1; i <= 2 * t; ++i)
        values[i] = 6666 + random.Next(6666);
      for (int32_t i = 2 * t + 1; i <= n; ++i)
        values[i] = Rising(i, n);
      break;
    case kHaelfteVorsortiert:
      for (int32_t i = 1; i <= n; ++i)
        values[i] = (i % 2 != 0) ? random.Next(kMaxValue) : Rising(i, n);
      break;
    case kAlternierend:
      for (int32_t i = 1; i <= n; ++i)
        values[i] = (i % 2 != 0) ? Falling(i, n) : Rising(i, n);
      break;
    default:
      return false;
  }
  return true;
}

void GenerateValues(int32_t k) {
  // Calling an empty std::function would throw, hence the second test.
  if (FillValues(feld, programState.anzahl, k, ProgramRandom()) && onValuesGenerated)
    onValuesGenerated();
}
