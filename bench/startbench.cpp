// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as its main makes it, linked as the program is (no Qt Test), ending at the
// plot's first paint with its wall-clock time: what bench/report measures from the exec on.

#include <QApplication>

#include "app/application_setup.h"
#include "app/tfhaupt.h"
#include "first_paint.h"
#include "platform/stack_limit.h"
#include "platform/widgets/paint_box.h"

int main(int argc, char** argv) {
  RaiseStackLimit();
  SetUpScaling();
  QtCommandLine commandLine(argc > 0 ? argv[0] : nullptr);
  const auto application = MakeApplication(commandLine.Count(), commandLine.Arguments());
  SetUpApplication();
  Tfhaupt fhaupt;
  FirstPaintProbe probe;
  fhaupt.PB5->installEventFilter(&probe);
  fhaupt.show();
  return QApplication::exec();
}
