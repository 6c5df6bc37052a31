// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Tfhaupt;

// What a run in the window costs beyond its algorithm and drawing, in parts that no run can do
// without, each the median of many in the shown window:
//   click_ms    - a click on a push button of the window that runs nothing: Qt paints the button
//                 pressed and released;
//   captions_ms - the button's caption and the three figures set and painted, as a run does at
//                 its start and again at its end;
//   flush_ms    - the whole plot brought to the screen, as at the end of a run that changed it
//                 all.
int MeasureFloors(Tfhaupt& window);
