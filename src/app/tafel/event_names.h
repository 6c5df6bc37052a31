// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "run/marker.h"

// What "Halt bei" offers for each event an algorithm tells (UTF-8).
constexpr std::string_view EventName(Event event) {
  // Gives the German label for each event by a plain switch. Without a default case, a compiler
  // that warns about unhandled enumerators can point at a new event that has no label yet.
  switch (event) {
    case Event::kPassDone:
      return "Ende eines Durchgangs";
    case Event::kNewGap:
      return "neue Lücke";
    case Event::kPivotPlaced:
      return "Pivot platziert";
    case Event::kPartitionDone:
      return "Teilung fertig";
    case Event::kHeapBuilt:
      return "Heap aufgebaut";
    case Event::kTakenOff:
      return "Wert vom Heap genommen";
    case Event::kRangeDone:
      return "Bereich fertig";
    case Event::kThirdDone:
      return "Drittel fertig";
    case Event::kStageDone:
      return "Stufe fertig";
  }
  // Reached only by a value that matches no case; the label is then empty.
  return {};
}
