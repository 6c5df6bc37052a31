// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation_record.h"

#include "data/value_set.h"

namespace {

GenerationRecord record;

}  // namespace

const GenerationRecord& LastGeneration() {
  return record;
}

void RecordGenerations() {
  onValuesGenerated = [] {
    record.values.assign(feld.begin() + 1, feld.begin() + 1 + anzahl);
    ++record.generations;
  };
}
