// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

class QApplication;

// What the program does around its application object. Everything that starts the window as
// the program does (windowbench, the scaled GUI tests) goes through the same steps.

// Before the application object exists: the window is scaled by the screen's device pixel ratio
// rounded to a whole number (1.25 gives 1, 1.5 and 1.75 give 2), so that every pixel of the plot
// becomes a sharp square of whole device pixels while the sizes stay those of the design.
void SetUpScaling();

// The application object, given `argc` and `argv` (which it keeps for its life). Where the window
// would not fit a screen at its rounded factor, that screen scales it by the largest whole factor
// at which it fits (screen_scales.h): the application object is then made a second time, as Qt
// takes screens' factors only before one exists. Screen factors that the user gives Qt
// (QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR, QT_ENABLE_HIGHDPI_SCALING) are left as they are, and
// so are those of window systems that scale windows themselves (Wayland, macOS).
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

// The command line the application object is given: the program's name alone. The program takes
// no options, and Qt's own (-style, -reverse, -qwindowtitle, -qwindowgeometry, ...) must not
// change its window either. Qt keeps the count by reference and the vector by pointer for the
// application object's life, so this object must outlive it.
class QtCommandLine {
 public:
  // `programName` is argv[0], which is null or empty when the program was started without one.
  explicit QtCommandLine(const char* programName);
  QtCommandLine(const QtCommandLine&) = delete;
  QtCommandLine& operator=(const QtCommandLine&) = delete;

  int& Count() { return count_; }
  char** Arguments() { return arguments_; }

 private:
  std::string programName_;
  int count_ = 1;
  char* arguments_[2];
};

// After the application object exists: its name and the desktop entry that taskbars and window
// switchers show its windows with.
void SetUpApplication();

// The icon the program's windows show, in both its sizes. The main window sets it once its first
// frame is on the screen: decoding the pictures took 0.4 ms of the start. Needs the icon resource
// linked into the executable.
void SetUpWindowIcon();
