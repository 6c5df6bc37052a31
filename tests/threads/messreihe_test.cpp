// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineSeries>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/messreihe/messreihe_window.h"
#include "app/messreihe/series_chart.h"
#include "app/messreihe/series_runner.h"
#include "app/messreihe/series_table.h"
#include "platform/pseudo_random.h"
#include "run/result_text.h"
#include "series/series_record.h"
#include "series/series_values.h"
#include "support/expected_counts.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

// Bubble-Sort 1 and Select-Sort compare every pair once on values in reverse order.
int64_t EveryPair(int32_t n) {
  return int64_t{n} * (n - 1) / 2;
}

QString CountCell(int64_t count) {
  return QString::fromStdString(CountText(count, ","));
}

// The series' workers among the threads of this process, by the name the runner gives them.
int WorkerThreads() {
  int workers = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name == "Messreihe") ++workers;
  }
  return workers;
}

class Messreihe : public WindowTest {
 public:
  // The two ways to open the window, for the tables of cases.
  void OpenWithF5() {
    ActivateMainWindow();
    QTest::keyClick(window.get(), Qt::Key_F5);
  }
  void OpenFromTheMenu() {
    ActivateMainWindow();
    Click(window->MM1, window->MM1->actionGeometry(window->M2).center());
  }

 protected:
  void ActivateMainWindow() {
    window->activateWindow();
    ASSERT_TRUE(IsActivated(window.get()));
  }
  // Waits for the activation of `target`; the window system activates a window after it
  // was asked to. QTest::qWaitForWindowActive will not do: it takes a window as active while
  // the window it belongs to is.
  static bool IsActivated(QWidget* target) {
    return QTest::qWaitFor([target] { return QApplication::activeWindow() == target; });
  }
  MessreiheWindow& Open() {
    OpenWithF5();
    return *window->Messreihe();
  }

  // Exactly these algorithms checked.
  static void Check(MessreiheWindow& messreihe, std::initializer_list<int32_t> numbers) {
    for (size_t row = 0; row < kAlgorithms.size(); ++row)
      messreihe.algorithmBoxes()[row]->setChecked(
          std::find(numbers.begin(), numbers.end(), kAlgorithms[row].number) != numbers.end());
  }
  // Spins the event loop until the running series has delivered its last result.
  static void WaitForTheEnd(MessreiheWindow& messreihe) {
    if (!messreihe.runner().Running()) return;
    QSignalSpy finished(&messreihe.runner(), &SeriesRunner::finished);
    ASSERT_TRUE(finished.wait(600000));
  }
  static void WaitForResults(MessreiheWindow& messreihe, int count) {
    QSignalSpy results(&messreihe.runner(), &SeriesRunner::resultReady);
    while (messreihe.runner().Done() < count)
      ASSERT_TRUE(results.wait(600000));
  }
  static int FilledCells(const SeriesTable& table) {
    int filled = 0;
    for (int row = 0; row < table.rowCount(); ++row)
      for (int column = 0; column < table.columnCount(); ++column)
        if (table.item(row, column) != nullptr && !table.item(row, column)->text().isEmpty())
          ++filled;
    return filled;
  }
};

TEST_F(Messreihe, TheMenuBarOffersItAfterEndeWithF5) {
  EXPECT_EQ(window->MM1->actions(), (QList<QAction*>{window->M1, window->M2}));
  EXPECT_EQ(window->M2->text(), QStringLiteral("Messreihe"));
  EXPECT_EQ(window->M2->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(window->M2->shortcutContext(), Qt::WindowShortcut);
  EXPECT_EQ(window->M2->menu(), nullptr);
}

TEST_F(Messreihe, OpensWithTheMainWindowsChoicesBesideItAndClosesWithEscape) {
  struct Opening {
    const char* name;
    void (Messreihe::*open)();
    void (Messreihe::*openAgain)();
  };
  const Opening openings[] = {
      {"F5, then the menu", &Messreihe::OpenWithF5, &Messreihe::OpenFromTheMenu},
      {"the menu, then F5", &Messreihe::OpenFromTheMenu, &Messreihe::OpenWithF5},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    Start();
    EXPECT_EQ(window->Messreihe(), nullptr);
    ChooseAlgorithm(QStringLiteral("Quick-Sort"));
    ChooseArrangement(kAlternierend);
    (this->*opening.open)();
    MessreiheWindow* messreihe = window->Messreihe();
    ASSERT_NE(messreihe, nullptr);
    EXPECT_EQ(messreihe->windowTitle(), QStringLiteral("Messreihe"));
    EXPECT_TRUE(messreihe->isVisible());
    EXPECT_TRUE(messreihe->isWindow());
    EXPECT_FALSE(messreihe->isModal());
    EXPECT_EQ(messreihe->parentWidget(), window.get());
    ASSERT_EQ(messreihe->algorithmBoxes().size(), kAlgorithms.size());
    for (size_t row = 0; row < kAlgorithms.size(); ++row) {
      EXPECT_EQ(messreihe->algorithmBoxes()[row]->text(),
                QString::fromUtf8(kAlgorithms[row].caption))
          << row;
      EXPECT_EQ(messreihe->algorithmBoxes()[row]->isChecked(),
                kAlgorithms[row].number == kQuickSort)
          << row;
    }
    EXPECT_EQ(messreihe->arrangementChoice()->currentText(), QStringLiteral("alternierend"));
    EXPECT_EQ(messreihe->measureChoice()->currentText(), QStringLiteral("Vergleiche"));
    EXPECT_EQ(messreihe->measureButton()->text(), QStringLiteral("Messen"));
    ASSERT_TRUE(IsActivated(messreihe));

    // The other way raises the same window and keeps what it shows.
    messreihe->algorithmBoxes()[0]->setChecked(true);
    (this->*opening.openAgain)();
    EXPECT_EQ(window->Messreihe(), messreihe);
    EXPECT_TRUE(messreihe->algorithmBoxes()[0]->isChecked());
    ASSERT_TRUE(IsActivated(messreihe));

    QTest::keyClick(messreihe, Qt::Key_Escape);
    EXPECT_FALSE(messreihe->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Messreihe(), messreihe);
  }
}

TEST_F(Messreihe, BubbleSortOnReversedValuesComparesEveryPairAndGrowsWithTheSquare) {
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kBubbleSort1});
  messreihe.arrangementChoice()->setCurrentIndex(kEntgegengesetzt);
  Click(messreihe.measureButton());
  EXPECT_EQ(messreihe.measureButton()->text(), QStringLiteral("Abbrechen"));
  WaitForTheEnd(messreihe);

  EXPECT_EQ(messreihe.measureButton()->text(), QStringLiteral("Messen"));
  EXPECT_EQ(messreihe.progressBar()->maximum(), 8);
  EXPECT_EQ(messreihe.progressBar()->value(), 8);
  ASSERT_EQ(messreihe.seriesTable()->columnCount(), 1);
  EXPECT_EQ(messreihe.seriesTable()->horizontalHeaderItem(0)->text(),
            QStringLiteral("Bubble-Sort 1"));
  const QLineSeries* line = messreihe.seriesChart()->Line(kBubbleSort1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->name(), QString::fromUtf8("Bubble-Sort 1 · n^2,00"));
  EXPECT_TRUE(line->pointsVisible());
  ASSERT_EQ(line->count(), 8);
  for (int row = 0; row < 8; ++row) {
    const int32_t n = kSeriesCounts[static_cast<size_t>(row)];
    SCOPED_TRACE(n);
    EXPECT_EQ(messreihe.seriesTable()->verticalHeaderItem(row)->text(), QString::number(n));
    ASSERT_NE(messreihe.seriesTable()->item(row, 0), nullptr);
    EXPECT_EQ(messreihe.seriesTable()->item(row, 0)->text(), CountCell(EveryPair(n)));
    EXPECT_EQ(line->at(row), QPointF(n, static_cast<double>(EveryPair(n))));
  }

  // Another measure shows the stored figures; nothing runs again.
  QSignalSpy results(&messreihe.runner(), &SeriesRunner::resultReady);
  messreihe.measureChoice()->setCurrentIndex(static_cast<int>(Measure::kMoves));
  EXPECT_FALSE(messreihe.runner().Running());
  EXPECT_EQ(results.count(), 0);
  const SeriesFigures* at200 = messreihe.record().Find(kBubbleSort1, 200);
  ASSERT_NE(at200, nullptr);
  EXPECT_GT(at200->tauschungen, 0);
  EXPECT_EQ(messreihe.seriesTable()->item(0, 0)->text(), CountCell(at200->tauschungen));
  ASSERT_EQ(line->count(), 8);
  EXPECT_EQ(line->at(0), QPointF(200, static_cast<double>(at200->tauschungen)));
}

TEST_F(Messreihe, FiguresOfTheSeriesAreThoseOfTheMainWindowsRunOnTheSameValues) {
  constexpr uint32_t kSeed = 4711;
  constexpr int32_t kCount = 1600;
  const char* captions[] = {"Bubble-Sort 1", "Shaker-Sort", "Insert-Sort",
                            "Heap-Sort",     "Quick-Sort",  "Comb-Sort"};
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kBubbleSort1, kShakerSort, kInsertSort, kHeapSort, kQuickSort, kCombSort});
  messreihe.arrangementChoice()->setCurrentIndex(kUnsortiert);
  messreihe.startSeries(kSeed);
  WaitForTheEnd(messreihe);

  const SeriesValues values(kUnsortiert, kSeed);
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    ActivateMainWindow();
    ChooseAlgorithm(QString::fromUtf8(caption));
    feld = values.At(kCount);
    anzahl = kCount;
    StartRun();
    ASSERT_TRUE(IsRising());
    const SeriesFigures* figures = messreihe.record().Find(NumberOf(caption), kCount);
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(vergleiche, figures->vergleiche);
    EXPECT_EQ(tauschungen, figures->tauschungen);
  }
}

TEST_F(Messreihe, AbbrechenKeepsTheResultsSoFarAndLeavesTheMainWindowsValuesAlone) {
  const uint32_t seed = RandomSeed();
  const std::vector<int32_t> values = Values();
  const int32_t count = anzahl;
  MessreiheWindow& messreihe = Open();
  // Stooge-Sort at 3200 runs for seconds: the series is still running after its first results.
  Check(messreihe, {kBubbleSort1, kInsertSort, kStoogeSort});
  Click(messreihe.measureButton());
  WaitForResults(messreihe, 3);
  ASSERT_EQ(messreihe.measureButton()->text(), QStringLiteral("Abbrechen"));
  Click(messreihe.measureButton());

  EXPECT_FALSE(messreihe.runner().Running());
  EXPECT_EQ(messreihe.measureButton()->text(), QStringLiteral("Messen"));
  const int done = messreihe.runner().Done();
  EXPECT_GE(done, 3);
  EXPECT_LT(done, messreihe.runner().Planned());
  EXPECT_EQ(FilledCells(*messreihe.seriesTable()), done);
  EXPECT_EQ(messreihe.progressBar()->value(), done);
  EXPECT_EQ(RandomSeed(), seed);
  EXPECT_EQ(Values(), values);
  EXPECT_EQ(anzahl, count);
}

TEST_F(Messreihe, ClosingTheMainWindowDuringASeriesLeavesNoThread) {
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kBubbleSort1, kStoogeSort});
  Click(messreihe.measureButton());
  WaitForResults(messreihe, 1);
  ASSERT_TRUE(messreihe.runner().Running());
  EXPECT_GT(WorkerThreads(), 0);

  window->close();
  EXPECT_FALSE(window->isVisible());
  window.reset();
  // The runner has joined its workers; the system removes a thread that ended a moment later.
  EXPECT_TRUE(QTest::qWaitFor([] { return WorkerThreads() == 0; }));
}

TEST_F(Messreihe, CtrlCCopiesTheWholeTableForASpreadsheet) {
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kSelectSort, kBubbleSort1});
  messreihe.arrangementChoice()->setCurrentIndex(kEntgegengesetzt);
  Click(messreihe.measureButton());
  WaitForTheEnd(messreihe);

  QString expected = QStringLiteral("Anzahl\tBubble-Sort 1\tSelect-Sort\n");
  for (const int32_t n : kSeriesCounts)
    expected += QString::number(n) + QLatin1Char('\t') + CountCell(EveryPair(n)) +
                QLatin1Char('\t') + CountCell(EveryPair(n)) + QLatin1Char('\n');
  struct Case {
    const char* focused;
    QWidget* control;
  };
  const Case cases[] = {
      {"table", messreihe.seriesTable()},
      {"button", messreihe.measureButton()},
      {"measure", messreihe.measureChoice()},
  };
  ASSERT_TRUE(IsActivated(&messreihe));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused);
    QGuiApplication::clipboard()->clear();
    c.control->setFocus();
    QTest::keyClick(c.control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  }
}

TEST(SeriesLegend, NamesTheAlgorithmWhereItStopsAndItsGrowth) {
  struct Case {
    const char* name;
    int32_t verfahren;
    std::vector<std::pair<double, double>> points;
    const char* expected;
  };
  const Case cases[] = {
      {"no point yet", kBubbleSort1, {}, "Bubble-Sort 1"},
      {"one point", kBubbleSort1, {{200, 19900}}, "Bubble-Sort 1"},
      {"the square", kBubbleSort1, {{200, 40000}, {400, 160000}}, "Bubble-Sort 1 · n^2,00"},
      {"a figure of 0 left out",
       kQuickSort,
       {{200, 0}, {400, 400}, {800, 800}},
       "Quick-Sort · n^1,00"},
      {"Stooge-Sort without points", kStoogeSort, {}, "Stooge-Sort (bis 3200)"},
      {"Stooge-Sort's growth",
       kStoogeSort,
       {{200, StoogeComparisons(200)},
        {400, StoogeComparisons(400)},
        {800, StoogeComparisons(800)},
        {1600, StoogeComparisons(1600)},
        {3200, StoogeComparisons(3200)}},
       "Stooge-Sort (bis 3200) · n^2,85"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeriesLegend(c.verfahren, c.points).toStdString(), c.expected) << c.name;
}

// A figure of 0 has no place on a logarithmic axis: the line goes without it.
TEST(SeriesChart, LeavesFiguresOfZeroOutOfTheLine) {
  SeriesRecord record;
  record.Begin({kBubbleSort1});
  for (const int32_t n : kSeriesCounts)
    record.Add({kBubbleSort1, n}, {EveryPair(n), n == 200 ? 0 : n, 1000});
  SeriesChart chart;
  chart.Show(record, Measure::kMoves);
  const QLineSeries* line = chart.Line(kBubbleSort1);
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->count(), 7);
  EXPECT_EQ(line->at(0), QPointF(400, 400));
  EXPECT_EQ(line->name(), QString::fromUtf8("Bubble-Sort 1 · n^1,00"));
  chart.Show(record, Measure::kComparisons);
  ASSERT_NE(chart.Line(kBubbleSort1), nullptr);
  EXPECT_EQ(chart.Line(kBubbleSort1)->count(), 8);
}

}  // namespace
