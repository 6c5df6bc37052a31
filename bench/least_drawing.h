// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers Reference/InsertionLeastDrawing/16000: an insertion sort written out by hand on the
// values of Run/<Insert-Sort>/0/16000, which draws each of its moves with the least a move can
// cost, as the yardstick for what the program's drawing costs.
void RegisterLeastDrawing();
