// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "data/value_set.h"
#include "run/insight.h"
#include "run/step.h"

// The captions of a watched run, in German, UTF-8: what a step did, with the positions and values
// it involves, and the phase the algorithm is in. Bitonic-Sort's padding value is named as such,
// and so is a value of the set that stands beyond `count`, in the padded part; position 0 is the
// sentinel slot of Insert-Sort.

// What `step` did, with `values` the values after it; empty for a step that tells nothing of its
// own (a silent one).
std::string StepCaption(const Step& step, const sfeld& values, int32_t count);

// The algorithm's phase as far as its markers tell it: "Durchgang 3", "Lücke 13",
// "Teilfolge 41..87, Pivot 9050", "Heap 1..143", "Stufe 64, Abstand 16, absteigend"; empty before
// any marker.
std::string PhaseCaption(const Insight& known);

// What a run slowed after it started at full tempo says instead of its phase: it runs the
// instance that tells no comparisons and no markers.
inline constexpr const char* kUntoldRunCaption =
    "ohne Vergleiche und Markierungen, gestartet bei „unbegrenzt“";
