// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class Tfhaupt;

// A run at `rate` steps a second in the shown window, chosen as ChooseRun does. Prints its
// milliseconds from the click on "Sortieren" to its end and its steps; with `stepsToWatch` >= 0,
// stops it as soon as its live figures reach that many steps and prints when they did. Either
// way prints, up to the end or that moment, the intervals between the plot's flushes to the
// screen and the steps that each new frame of the live figures added.
int MeasurePacedRun(Tfhaupt& window, int32_t verfahren, int32_t arrangement, int32_t count,
                    int64_t rate, int64_t stepsToWatch);

// A run of `count` "unsortiert" values at `rate` steps a second in the shown window, with the run
// host's clock moving only while the run waits for its next step, as in the tests: no waiting.
// Prints the most steps a player took from a run's log at once and the process's peak resident set.
int MeasurePacedMemory(Tfhaupt& window, int32_t verfahren, int32_t count, int64_t rate);

// A run at RATE steps a second (0: "Pause") for SECONDS after its first second: the processor time
// the program takes meanwhile.
int MeasureSleep(Tfhaupt& window, int32_t verfahren, int32_t count, int64_t rate, int32_t seconds);
