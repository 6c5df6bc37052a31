// SPDX-License-Identifier: GPL-3.0-or-later
#include "paced_window.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "app/tfhaupt.h"
#include "app/window_run_host.h"
#include "data/run_state.h"
#include "paint_log.h"
#include "peak_resident.h"
#include "platform/tick_count.h"
#include "platform/widgets/label.h"
#include "run/player.h"
#include "window_choice.h"

namespace {

using Clock = PaintLog::Clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The value at quantile q of sorted `values` by nearest rank.
double Rank(const std::vector<double>& values, double q) {
  const size_t index = static_cast<size_t>(q * static_cast<double>(values.size()) + 0.999999);
  return values[std::clamp<size_t>(index, 1, values.size()) - 1];
}

// Prints the median, the 95th percentile and the largest of `values`.
void PrintSpread(const char* name, std::vector<double> values) {
  if (values.empty()) {
    std::printf("%s - - -\n", name);
    return;
  }
  std::sort(values.begin(), values.end());
  std::printf("%s %.3f %.3f %.3f\n", name, Rank(values, 0.5), Rank(values, 0.95), values.back());
}

// A display frame of 60 Hz, the unit of a burst.
constexpr double kFrameMs = 1000.0 / 60;

// The intervals between the plot's flushes and the steps each change of the live figures added,
// from the paints up to `until`. A burst is what a change of the figures showed beyond the steps
// due at `rate` in the time since the change before, in display frames of steps: after a stall
// of the machine the figures jump as far as the time went on, which is no burst (the stall shows
// as a long interval between flushes instead). A stall between the figures' change and their
// paint still looks like one, so the 99th percentile stands for the run, beside the largest.
void PrintFrames(const std::vector<PaintLog::Paint>& paints, Clock::time_point until,
                 int64_t rate) {
  std::vector<double> flushIntervals;
  std::vector<double> stepsPerFrame;
  std::vector<double> bursts;
  std::optional<Clock::time_point> lastFlush;
  std::optional<PaintLog::Paint> lastFigures;
  for (const PaintLog::Paint& paint : paints) {
    if (paint.at > until) break;
    if (paint.plot) {
      if (lastFlush) flushIntervals.push_back(Milliseconds(paint.at - *lastFlush));
      lastFlush = paint.at;
      continue;
    }
    // Both labels of the counts paint when both change; the first paint shows the new figures.
    if (paint.rounded || (lastFigures && paint.steps == lastFigures->steps)) continue;
    if (lastFigures) {
      const double steps = static_cast<double>(paint.steps - lastFigures->steps);
      const double due =
          static_cast<double>(rate) * Milliseconds(paint.at - lastFigures->at) / 1000;
      stepsPerFrame.push_back(steps);
      bursts.push_back((steps - due) / (static_cast<double>(rate) * kFrameMs / 1000));
    }
    lastFigures = paint;
  }
  std::printf("flushes %zu\n", flushIntervals.size() + (lastFlush ? 1 : 0));
  PrintSpread("flush_interval_ms", flushIntervals);
  PrintSpread("steps_per_frame", stepsPerFrame);
  std::sort(bursts.begin(), bursts.end());
  std::printf("burst_frames_p99 %.3f\n", bursts.empty() ? 0.0 : std::max(Rank(bursts, 0.99), 0.0));
  std::printf("burst_frames_max %.3f\n", bursts.empty() ? 0.0 : std::max(bursts.back(), 0.0));
}

}  // namespace

int MeasurePacedRun(Tfhaupt& window, int32_t verfahren, int32_t arrangement, int32_t count,
                    int64_t rate, int64_t stepsToWatch) {
  ChooseRun(window, verfahren, arrangement, count);
  if (!ChooseTempo(window, rate)) {
    std::fprintf(stderr, "no tempo of %lld /s\n", static_cast<long long>(rate));
    return 2;
  }
  PaintLog log(window);
  std::optional<PaintLog::Paint> watched;
  if (stepsToWatch >= 0) {
    log.onPaint = [&](const PaintLog::Paint& paint) {
      if (watched || paint.plot || paint.steps < stepsToWatch) return;
      watched = paint;
      QTimer::singleShot(0, &window, [&window] { QTest::mouseClick(window.D1, Qt::LeftButton); });
    };
  }
  const Clock::time_point start = Clock::now();
  QTest::mouseClick(window.D1, Qt::LeftButton);
  const Clock::time_point end = Clock::now();
  std::printf("run_ms %.3f\n", Milliseconds(end - start));
  std::printf("steps %lld\n",
              static_cast<long long>(programState.vergleiche + programState.tauschungen));
  if (watched) {
    std::printf("watched_steps %lld\n", static_cast<long long>(watched->steps));
    std::printf("watched_ms %.3f\n", Milliseconds(watched->at - start));
  }
  PrintFrames(log.Paints(), watched ? watched->at : end, rate);
  return 0;
}

int MeasurePacedMemory(Tfhaupt& window, int32_t verfahren, int32_t count, int64_t rate) {
  ChooseRun(window, verfahren, 0, count);
  if (!ChooseTempo(window, rate)) {
    std::fprintf(stderr, "no tempo of %lld /s\n", static_cast<long long>(rate));
    return 2;
  }
  WindowRunHost& host = window.RunHostOfPlot();
  uint32_t now = TickCount();
  host.clock = [&now] { return now; };
  host.wait = [&now](uint32_t milliseconds) { now += milliseconds; };
  Player& player = *host.Watching();
  player.TakePeakLoggedSteps();
  const Clock::time_point start = Clock::now();
  QTest::mouseClick(window.D1, Qt::LeftButton);
  std::printf("run_ms %.3f\n", Milliseconds(Clock::now() - start));
  std::printf("steps %lld\n",
              static_cast<long long>(programState.vergleiche + programState.tauschungen));
  std::printf("peak_logged_steps %zu\n", player.TakePeakLoggedSteps());
  std::printf("peak_rss_kb %ld\n", PeakResidentKilobytes());
  return 0;
}

namespace {

double ProcessorSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int MeasureSleep(Tfhaupt& window, int32_t verfahren, int32_t count, int64_t rate, int32_t seconds) {
  ChooseRun(window, verfahren, 0, count);
  if (!ChooseTempo(window, rate)) {
    std::fprintf(stderr, "no tempo of %lld /s\n", static_cast<long long>(rate));
    return 2;
  }
  // The processor time is read once the run has started and its first steps are on the screen,
  // and again `seconds` later; then "Abbruch !" ends the run. The live "Vergleiche" at both
  // readings show how far the run went meanwhile.
  constexpr int kSettleMs = 1000;
  double startSeconds = 0;
  double endSeconds = 0;
  QString comparisonsAtStart;
  QString comparisonsAtEnd;
  QTimer::singleShot(kSettleMs, Qt::PreciseTimer, &window, [&] {
    startSeconds = ProcessorSeconds();
    comparisonsAtStart = window.Label7->text();
  });
  QTimer::singleShot(kSettleMs + seconds * 1000, Qt::PreciseTimer, &window, [&] {
    endSeconds = ProcessorSeconds();
    comparisonsAtEnd = window.Label7->text();
    QTest::mouseClick(window.D1, Qt::LeftButton);
  });
  QTest::mouseClick(window.D1, Qt::LeftButton);
  std::printf("cpu_s %.3f\n", endSeconds - startSeconds);
  std::printf("shown_comparisons %s %s\n", qPrintable(comparisonsAtStart),
              qPrintable(comparisonsAtEnd));
  return 0;
}
