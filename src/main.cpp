// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/application_setup.h"
#include "app/tfhaupt.h"
#include "data/value_set.h"
#include "platform/stack_limit.h"

int main(int argc, char** argv) {
  // The recursive sorts nest deeply on this thread; the limit must be raised before it grows.
  RaiseStackLimit();
  SetUpScaling();
  // Qt sees the program's name alone: nothing on the command line changes the window.
  QtCommandLine commandLine(argc > 0 ? argv[0] : nullptr);
  int exitCode = 0;
  {
    const auto application = MakeApplication(commandLine.Count(), commandLine.Arguments());
    SetUpApplication();
    Tfhaupt fhaupt;
    fhaupt.show();
    exitCode = QApplication::exec();
  }
  // Released only now, when no run or handler can reach it any more: quitting leaves it be.
  sfeld().swap(feld);
  return exitCode;
}
