// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the real window on whatever platform Qt runs on (the report runs it under Xvfb):
//   windowbench run V ARR COUNT          - one run of algorithm V, prints its milliseconds
//   windowbench stop V ARR COUNT DELAY   - clicks "Abbruch !" DELAY ms into the run, prints the
//                                          milliseconds from then to the end of the run
//   windowbench paced V ARR COUNT RATE [STEPS]
//                                        - a run at RATE steps a second, or its first STEPS steps:
//                                          its time, its flushes and its live figures' frames
//   windowbench memory V COUNT RATE      - a run at RATE on a clock that moves only in its waits:
//                                          the peak of the player's log and of resident memory
//   windowbench floors                   - what a run in the window cannot do without: a click,
//                                          the captions and figures, the flush of the whole plot
//   windowbench sleep V COUNT RATE SECONDS
//                                        - a run at RATE (0: "Pause"): the processor seconds it
//                                          takes in SECONDS, from its first second on
// Every run uses the values the benchmark uses: seed 20261216, then the arrangement generated.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application_setup.h"
#include "app/tfhaupt.h"
#include "data/run_state.h"
#include "paced_window.h"
#include "peak_resident.h"
#include "platform/stack_limit.h"
#include "platform/widgets/paint_box.h"
#include "window_choice.h"
#include "window_floors.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Run(Tfhaupt& window, int verfahren, int arrangement, int count, int stopAfterMs) {
  ChooseRun(window, verfahren, arrangement, count);
  const Clock::time_point start = Clock::now();
  Clock::time_point stopDue{};
  if (stopAfterMs >= 0) {
    stopDue = start + std::chrono::milliseconds(stopAfterMs);
    QTimer::singleShot(stopAfterMs, Qt::PreciseTimer, &window,
                       [&window] { QTest::mouseClick(window.D1, Qt::LeftButton); });
  }
  QTest::mouseClick(window.D1, Qt::LeftButton);
  if (stopAfterMs < 0) {
    std::printf("run_ms %.3f\n", MillisecondsSince(start));
  } else if (Clock::now() < stopDue) {
    std::printf("finished_before_stop_ms %.3f\n", MillisecondsSince(start));
  } else {
    std::printf("stop_latency_ms %.3f\n", MillisecondsSince(stopDue));
  }
  std::printf("steps %lld\n",
              static_cast<long long>(programState.vergleiche + programState.tauschungen));
  std::printf("peak_rss_kb %ld\n", PeakResidentKilobytes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RaiseStackLimit();
  SetUpScaling();
  // The benchmark's own arguments are not Qt's, and the window starts as the program's does.
  QtCommandLine commandLine(argv[0]);
  const auto application = MakeApplication(commandLine.Count(), commandLine.Arguments());
  SetUpApplication();
  const std::string mode = argc > 1 ? argv[1] : "";
  Tfhaupt window;
  if (mode == "paced" && (argc == 6 || argc == 7)) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    return MeasurePacedRun(window, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                           std::atoll(argv[5]), argc == 7 ? std::atoll(argv[6]) : -1);
  }
  if (mode == "memory" && argc == 5) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    return MeasurePacedMemory(window, std::atoi(argv[2]), std::atoi(argv[3]), std::atoll(argv[4]));
  }
  if (mode == "floors") {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    return MeasureFloors(window);
  }
  if (mode == "sleep" && argc == 6) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    return MeasureSleep(window, std::atoi(argv[2]), std::atoi(argv[3]), std::atoll(argv[4]),
                        std::atoi(argv[5]));
  }
  if ((mode == "run" && argc == 5) || (mode == "stop" && argc == 6)) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const int stopAfter = mode == "stop" ? std::atoi(argv[5]) : -1;
    return Run(window, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), stopAfter);
  }
  std::fprintf(stderr,
               "usage: windowbench run V ARR COUNT | stop V ARR COUNT DELAY |\n"
               "       paced V ARR COUNT RATE [STEPS] | memory V COUNT RATE |\n"
               "       sleep V COUNT RATE SECONDS | floors\n");
  return 2;
}
