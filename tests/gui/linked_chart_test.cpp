// SPDX-License-Identifier: GPL-3.0-or-later
// The chart linked into the program, as a build on a static Qt (the one for Windows) has it: the
// window "Messreihe" shows it from its first opening, with no module to load.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/messreihe/chart_content.h"
#include "app/messreihe/messreihe_window.h"
#include "series/series_plan.h"
#include "series/series_record.h"
#include "support/gui/chart_lines.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

using LinkedChartWindow = WindowTest;

TEST_F(LinkedChartWindow, TheMessreiheShowsTheRecordInTheChartLinkedIntoTheProgram) {
  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_F5);
  MessreiheWindow* messreihe = window->Messreihe();
  ASSERT_NE(messreihe, nullptr);
  QWidget* chart = messreihe->seriesChart()->Widget();
  EXPECT_TRUE(chart->inherits("QChartView"));
  EXPECT_TRUE(chart->isVisible());

  // Bubble-Sort 1 on reversed values: n(n-1)/2 comparisons at every count.
  SeriesRecord record;
  record.Begin({kBubbleSort1});
  for (const int32_t n : kSeriesCounts)
    record.Add({kBubbleSort1, n}, {int64_t{n} * (n - 1) / 2, n, 1000});
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ShowRecord(*messreihe->seriesChart(), record, Measure::kComparisons, SeriesView::kMeasured);
  QLocale::setDefault(saved);
  const QList<QObject*> lines = LinesOf(chart);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines.front()->property("name").toString(),
            QString::fromUtf8("Bubble-Sort 1 · 0,499 n²"));
  EXPECT_TRUE(lines.front()->property("pointsVisible").toBool());
}

}  // namespace
