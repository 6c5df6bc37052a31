// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring series as the window runs it, timed: the whole series of every algorithm on
// "unsortiert" with a given number of workers, and the time "Abbrechen" takes to end a series
// at several moments of it.
//
// Usage: seriesbench series WORKERS     prints "series_ms <milliseconds>"
//        seriesbench cancel TRIES       prints "cancel_ms <worst milliseconds>"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/messreihe/series_runner.h"
#include "platform/stack_limit.h"
#include "run/algorithm_table.h"

namespace {

std::vector<int32_t> EveryAlgorithm() {
  std::vector<int32_t> numbers;
  for (const Algorithm& algorithm : kAlgorithms)
    numbers.push_back(algorithm.number);
  return numbers;
}

void WaitUntilFinished(SeriesRunner& runner) {
  QEventLoop loop;
  QObject::connect(&runner, &SeriesRunner::finished, &loop, &QEventLoop::quit);
  if (runner.Running()) loop.exec();
}

int TimeSeries(int workers) {
  SeriesRunner runner;
  QElapsedTimer timer;
  timer.start();
  runner.Start(EveryAlgorithm(), 0, 20261216, workers);
  WaitUntilFinished(runner);
  std::printf("series_ms %lld\n", static_cast<long long>(timer.elapsed()));
  return runner.Done() == runner.Planned() ? 0 : 1;
}

// Cancels after 1, 2, 4, ... results: early in the small counts up to the longest runs.
int TimeCancel(int tries) {
  double worst = 0;
  for (int t = 0; t < tries; ++t) {
    SeriesRunner runner;
    const int wanted = 1 << t;
    QEventLoop loop;
    QObject::connect(&runner, &SeriesRunner::resultReady, &loop, [&] {
      if (runner.Done() >= wanted) loop.quit();
    });
    QObject::connect(&runner, &SeriesRunner::finished, &loop, &QEventLoop::quit);
    runner.Start(EveryAlgorithm(), 0, 20261216 + static_cast<uint32_t>(t));
    loop.exec();
    QElapsedTimer timer;
    timer.start();
    runner.Cancel();
    worst = std::max(worst, static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("cancel_ms %.1f\n", worst);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RaiseStackLimit();
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "series") == 0) return TimeSeries(std::stoi(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "cancel") == 0) return TimeCancel(std::stoi(argv[2]));
  std::fprintf(stderr, "usage: seriesbench series WORKERS | cancel TRIES\n");
  return 2;
}
