// SPDX-License-Identifier: GPL-3.0-or-later
#include "series/series_values.h"

#include <algorithm>
#include <cassert>

#include "platform/pseudo_random.h"

// Builds the value sets of all counts up front and hands them out by the count's index.
SeriesValues::SeriesValues(int32_t arrangement, uint32_t seed) {
  PseudoRandom random(seed);
  for (size_t c = 0; c < kSeriesCounts.size(); ++c) {
    sets_[c].assign(kFeldLength, 0);
    // Sets are filled in the order of kSeriesCounts from one generator, so reordering the counts
    // can change the values.
    FillValues(sets_[c], kSeriesCounts[c], arrangement, random);
  }
}

const sfeld& SeriesValues::At(int32_t count) const {
  const auto* found = std::find(kSeriesCounts.begin(), kSeriesCounts.end(), count);
  assert(found != kSeriesCounts.end());
  return sets_[static_cast<size_t>(found - kSeriesCounts.begin())];
}
