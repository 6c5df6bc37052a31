// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_floors.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/tfhaupt.h"
#include "platform/widgets/label.h"
#include "platform/widgets/paint_box.h"

namespace {

using Clock = std::chrono::steady_clock;

// Odd, so that the sorted times have one middle sample: 25 / 2 gives index 12, with twelve times
// on either side.
constexpr int kRepetitions = 25;

// The median milliseconds of `part`, each time after `prepare`, which is not timed.
double MedianMilliseconds(const std::function<void()>& prepare, const std::function<void()>& part) {
  std::vector<double> times;
  for (int i = 0; i < kRepetitions; ++i) {
    prepare();
    // The clock starts only after prepare has returned, so whatever prepare dispatches or marks
    // stays out of the sample.
    const Clock::time_point start = Clock::now();
    part();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void SetCaptions(Tfhaupt& window, const QString& button, const QString& figure) {
  window.D1->setText(button);
  window.Label8->SetCaption(figure + QStringLiteral(" s"));
  window.Label7->SetCaption(figure);
  window.Label6->SetCaption(figure);
}

}  // namespace

int MeasureFloors(Tfhaupt& window) {
  auto settle = [] { QCoreApplication::processEvents(); };
  // A button of the run button's size beside it, with nothing behind its click.
  QPushButton idle(QStringLiteral("Leer"), &window);
  idle.setGeometry(window.D1->geometry().translated(0, window.D1->height() + 4));
  // A child created after its parent was shown stays hidden until it is shown itself.
  idle.show();
  settle();
  const double click =
      MedianMilliseconds(settle, [&] { QTest::mouseClick(&idle, Qt::LeftButton); });

  // Flipped before each repetition, so every pass sets texts that differ from the last pass's; Qt
  // skips the repaint when a button is given the text it already has.
  bool running = false;
  const double captions = MedianMilliseconds(settle, [&] {
    running = !running;
    SetCaptions(window, running ? QStringLiteral("Abbruch !") : QStringLiteral("Sortieren"),
                running ? QStringLiteral("0") : QStringLiteral("1.234.567"));
    // Part of the timed work: setting a text only schedules a paint, which happens when events are
    // dispatched.
    QCoreApplication::processEvents();
  });

  PaintBox& plot = *window.PB5;
  const double flush = MedianMilliseconds(
      [&] {
        settle();
        // Marks the whole surface as changed, after settle, so that no event dispatched there can
        // use up the change before the timed Flush.
        plot.PaintCanvas().AddChange({0, 0, plot.Surface().Width(), plot.Surface().Height()});
      },
      [&] { plot.Flush(); });

  std::printf("click_ms %.3f\n", click);
  std::printf("captions_ms %.3f\n", captions);
  std::printf("flush_ms %.3f\n", flush);
  return 0;
}
