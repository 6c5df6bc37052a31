// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation_record.h"

#include "data/value_set.h"

namespace {

// Holds the one record that the generation hook overwrites with a fresh copy each time;
// LastGeneration() returns a reference to it, so callers see later generations too.
GenerationRecord record;

}  // namespace

const GenerationRecord& LastGeneration() {
  return record;
}

void RecordGenerations() {
  onValuesGenerated = [] {
    const std::span<int32_t> data = DataPositions();
    record.values.assign(data.begin(), data.end());
    ++record.generations;
  };
}
