// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class Tfhaupt;

// Chooses algorithm `verfahren`, the count and the arrangement in the window as a user would,
// and generates the values the benchmark uses: its seed, then "Zurücksetzen".
void ChooseRun(Tfhaupt& window, int32_t verfahren, int32_t arrangement, int32_t count);

// Moves the tempo slider to the position of `rate` steps a second; false if no position has it.
bool ChooseTempo(Tfhaupt& window, int64_t rate);
