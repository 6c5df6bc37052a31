// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module as the program loads it. This test program links no Qt Charts, as the program
// links none: the module's copy lies beside it, where the program finds its own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "app/messreihe/chart_content.h"
#include "app/messreihe/chart_module.h"
#include "app/messreihe/messreihe_window.h"
#include "app/messreihe/series_table.h"
#include "series/series_plan.h"
#include "series/series_record.h"
#include "support/gui/chart_lines.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(name) != std::string::npos) return true;
  return false;
}

using ChartModuleWindow = WindowTest;

// Every test of this program runs in a process of its own (ctest), and no other opens the window
// "Messreihe": Qt Charts is not there before.
TEST_F(ChartModuleWindow, TheMessreiheLoadsQtChartsWhenItFirstOpensAndShowsTheRecordInIt) {
  EXPECT_FALSE(Mapped("libQt6Charts"));
  EXPECT_FALSE(Mapped(SORT_CHART_MODULE_FILE));
  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_F5);
  MessreiheWindow* messreihe = window->Messreihe();
  ASSERT_NE(messreihe, nullptr);
  EXPECT_TRUE(Mapped("libQt6Charts"));
  EXPECT_TRUE(Mapped(SORT_CHART_MODULE_FILE));
  QWidget* chart = messreihe->seriesChart()->Widget();
  EXPECT_TRUE(chart->inherits("QChartView"));
  EXPECT_TRUE(chart->isVisible());

  // Bubble-Sort 1 on reversed values: n(n-1)/2 comparisons at every count.
  SeriesRecord record;
  record.Begin({kBubbleSort1, kQuickSort});
  for (const int32_t n : kSeriesCounts)
    record.Add({kBubbleSort1, n}, {int64_t{n} * (n - 1) / 2, n, 1000});
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ShowRecord(*messreihe->seriesChart(), record, Measure::kComparisons, SeriesView::kMeasured);
  QLocale::setDefault(saved);
  const QList<QObject*> lines = LinesOf(chart);
  ASSERT_EQ(lines.size(), 2);
  QStringList names;
  for (const QObject* line : lines) {
    names.append(line->property("name").toString());
    EXPECT_TRUE(line->property("pointsVisible").toBool());
  }
  names.sort();
  EXPECT_EQ(names, (QStringList{QString::fromUtf8("Bubble-Sort 1 · 0,499 n²"),
                                QStringLiteral("Quick-Sort")}));
}

TEST(ChartModule, LoadsFromTheProgramsFolder) {
  ChartModule module(ChartModule::ProgramFolders());
  const std::unique_ptr<QWidget> chart(module.NewChart(nullptr)->Widget());
  EXPECT_TRUE(chart->inherits("QChartView"));
  EXPECT_TRUE(module.Error().isEmpty()) << module.Error().toStdString();
}

TEST(ChartModule, WithoutTheModuleGivesNoChartAndSaysSoOnceOnStderr) {
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  ChartModule module({empty.path()});
  testing::internal::CaptureStderr();
  SeriesPlot* first = module.NewChart(nullptr);
  SeriesPlot* second = module.NewChart(nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(module.Error().contains(empty.path())) << module.Error().toStdString();
  const std::string note = "Das Diagramm der Messreihe fehlt";
  const size_t at = said.find(note);
  ASSERT_NE(at, std::string::npos) << said;
  EXPECT_EQ(said.find(note, at + 1), std::string::npos) << said;
}

}  // namespace
