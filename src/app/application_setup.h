#pragma once

// What the program does around its application object. Everything that starts the window as
// the program does (windowbench, the scaled GUI tests) goes through the same steps.

// Before the application object exists: the window is scaled by the screen's device pixel ratio
// rounded to a whole number (1.25 gives 1, 1.5 and 1.75 give 2), so that every pixel of the plot
// becomes a sharp square of whole device pixels while the sizes stay those of the design.
void SetUpScaling();

// After the application object exists: its name, the desktop entry that taskbars and window
// switchers show its windows with, and the icon its windows show. Needs the icon resource linked
// into the executable.
void SetUpApplication();
