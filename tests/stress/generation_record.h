// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// The values the program generated last: positions 1..anzahl right after the last call of
// GenerateValues that wrote them. Every run must leave a permutation of exactly these values.
struct GenerationRecord {
  std::vector<int32_t> values;
  int64_t generations = 0;
};

const GenerationRecord& LastGeneration();
// From now on, every generation of values is recorded.
void RecordGenerations();
