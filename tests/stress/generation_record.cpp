#include "generation_record.h"

#include "data/value_set.h"

namespace {

GenerationRecord record;

}  // namespace

const GenerationRecord& LastGeneration() {
  return record;
}

// The linker sends every call of GenerateValues(int32_t) here (see CMakeLists.txt) and the
// original under the __real_ name.
extern "C" void __real__Z14GenerateValuesi(int32_t k);

extern "C" void __wrap__Z14GenerateValuesi(int32_t k) {
  __real__Z14GenerateValuesi(k);
  // Any other arrangement index writes nothing, so the values generated before stay the last.
  if (k < 0 || k > 7) return;
  record.values.assign(feld.begin() + 1, feld.begin() + 1 + anzahl);
  ++record.generations;
}
