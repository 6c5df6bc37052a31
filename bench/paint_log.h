// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class Tfhaupt;

// Watches what a run shows: every paint of the plot (a flush to the screen) and of the labels
// of the counts, each with the time and the steps the counts showed then. The counts are the
// live figures of a paced run, exact up to one million (above that, in millions with four
// digits).
class PaintLog : public QObject {
 public:
  using Clock = std::chrono::steady_clock;

  struct Paint {
    Clock::time_point at;
    bool plot;
    int64_t steps;
    // Whether the counts were shown in millions, and `steps` is rounded.
    bool rounded;
  };

  explicit PaintLog(Tfhaupt& window);
  ~PaintLog() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

  const std::vector<Paint>& Paints() const { return paints_; }
  // Called after each paint is logged.
  std::function<void(const Paint&)> onPaint;

 private:
  Tfhaupt& window_;
  std::vector<Paint> paints_;
};
