// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QValueAxis>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/messreihe/chart_content.h"
#include "app/messreihe/chart_module.h"
#include "app/messreihe/messreihe_window.h"
#include "app/messreihe/series_chart.h"
#include "app/messreihe/series_runner.h"
#include "app/messreihe/series_table.h"
#include "platform/pseudo_random.h"
#include "run/result_text.h"
#include "series/growth.h"
#include "series/line_style.h"
#include "series/series_record.h"
#include "series/series_values.h"
#include "support/expected_counts.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

// Last: its macros would reach into the headers above.
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>
#endif

namespace {

// Bubble-Sort 1 and Select-Sort compare every pair once on values in reverse order.
int64_t EveryPair(int32_t n) {
  // Widens n before multiplying, so the product is formed in 64 bits. One of n and n - 1 is even,
  // so the halving is exact: 200 gives 200 * 199 / 2 = 19900.
  return int64_t{n} * (n - 1) / 2;
}

// Formats the expected count with the function CountText and a comma, so the comparison holds only
// while the window runs in a locale with a decimal comma, as the fixture sets it.
QString CountCell(int64_t count) {
  return QString::fromStdString(CountText(count, ","));
}

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The user's locale for one test; the one before comes back at its end.
class LocaleScope {
 public:
  // saved_ is initialised before this body runs, and a default-constructed QLocale takes the
  // default of that moment. It therefore holds the locale from before the change, which the
  // destructor puts back.
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(saved_); }
  // A copy would restore the locale a second time, at the end of its own life, so the scope can't
  // be copied.
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  QLocale saved_;
};

// The series' workers among the threads of this process, by the name the runner gives them.
#ifdef _WIN32
int WorkerThreads() {
  using GetDescription = HRESULT(WINAPI*)(HANDLE, PWSTR*);
  // Looks the function up at run time, so the tests still start where kernel32.dll doesn't export
  // it. The detour over void* turns the general FARPROC into the real signature.
  const auto getDescription = reinterpret_cast<GetDescription>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription")));
  // -1 stands for "could not count". The caller expects first more than 0 and later exactly 0, so
  // a failed count passes neither check and is not mistaken for a process without workers.
  if (getDescription == nullptr) return -1;
  // A thread snapshot covers the whole system whatever process id is given, which is why the loop
  // compares the owner of each entry with this process.
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int workers = 0;
  THREADENTRY32 entry{};
  // Thread32First fails unless dwSize holds the size of the structure.
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId()) continue;
    const HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
    // A thread can end between the snapshot and this call; it then can't be opened and doesn't
    // count.
    if (thread == nullptr) continue;
    PWSTR description = nullptr;
    if (SUCCEEDED(getDescription(thread, &description))) {
      if (std::wstring_view(description) == L"Messreihe") ++workers;
      // The system allocates the description for the caller, who has to release it with LocalFree.
      // The handle is closed separately below, also when no description could be read.
      LocalFree(description);
    }
    CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return workers;
}
#else
int WorkerThreads() {
  int workers = 0;
  // Linux lists each thread of the process as a directory here, with the thread's name in the file
  // "comm". The kernel keeps at most 15 characters of a name, and "Messreihe" has 9, so it arrives
  // whole.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    // Declared anew for each thread: if the thread has ended and its file can't be read, the name
    // stays empty and isn't counted.
    std::string name;
    std::getline(comm, name);
    if (name == "Messreihe") ++workers;
  }
  return workers;
}
#endif

// A plain function, because the factory is handed over as a function pointer in SetUp.
SeriesPlot* NewLinkedChart(QWidget* parent) {
  return new SeriesChart(parent);
}

// The window's chart, made by the chart's code linked into the tests.
SeriesChart& ChartOf(const MessreiheWindow& messreihe) {
  // The window knows its chart only as a SeriesPlot. The cast fails if another factory was in use
  // when the window was opened, and the exception then ends the test with a clear message instead
  // of a null dereference.
  auto* chart = dynamic_cast<SeriesChart*>(messreihe.seriesChart());
  if (chart == nullptr) throw std::logic_error("the window's chart is not the linked SeriesChart");
  return *chart;
}

// The window's tests run in a German locale, unless they choose another, and their window's
// chart is the one linked into the tests, whose lines and axes they can reach; the chart module
// that the program loads has tests of its own (tests/gui).
class Messreihe : public WindowTest {
  // Initialised when the fixture is constructed, thus before SetUp changes the default; TearDown
  // puts this value back.
  const QLocale savedLocale_;

 public:
  // The locale and the factory are set before the base class sets up, so whatever it builds
  // already finds both.
  void SetUp() override {
    QLocale::setDefault(kGerman);
    UseSeriesPlotFactory(&NewLinkedChart);
    WindowTest::SetUp();
  }
  // Runs in the reverse order of SetUp: the base class cleans up while the German locale and the
  // linked chart's factory are still in force, and only then are they taken back.
  void TearDown() override {
    WindowTest::TearDown();
    UseSeriesPlotFactory(nullptr);
    QLocale::setDefault(savedLocale_);
  }

  // The two ways to open the window, for the tables of cases.
  void OpenWithF5() {
    // F5 is a window shortcut, which Qt matches only in the active window. Without this step the
    // key would go unheard while the Messreihe window is in front.
    ActivateMainWindow();
    QTest::keyClick(window.get(), Qt::Key_F5);
  }
  void OpenFromTheMenu() {
    ActivateMainWindow();
    // Clicks the middle of the entry's rectangle in the menu bar. The entry has no submenu, so the
    // click triggers it directly.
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
  // The returned window is a child of the main window, so the reference must not be used once the
  // main window has been destroyed.
  MessreiheWindow& Open() {
    OpenWithF5();
    return *window->Messreihe();
  }

  // Exactly these algorithms checked.
  static void Check(MessreiheWindow& messreihe, std::initializer_list<int32_t> numbers) {
    // Sets every box, not just the listed ones, because the window opens with the main window's
    // algorithm already checked. The order of the list has no influence on the order of the
    // columns.
    for (size_t row = 0; row < kAlgorithms.size(); ++row)
      messreihe.algorithmBoxes()[row]->setChecked(
          std::find(numbers.begin(), numbers.end(), kAlgorithms[row].number) != numbers.end());
  }
  // Spins the event loop until the running series has delivered its last result.
  static void WaitForTheEnd(MessreiheWindow& messreihe) {
    // A series that has already ended won't emit finished again, and the spy below would wait out
    // its 600000 ms and fail.
    if (!messreihe.runner().Running()) return;
    QSignalSpy finished(&messreihe.runner(), &SeriesRunner::finished);
    ASSERT_TRUE(finished.wait(600000));
  }
  // Asks Done() before each wait, since results may have arrived already. One delivery can hand
  // over several results, so more than `count` may be there on return.
  static void WaitForResults(MessreiheWindow& messreihe, int count) {
    QSignalSpy results(&messreihe.runner(), &SeriesRunner::resultReady);
    while (messreihe.runner().Done() < count)
      ASSERT_TRUE(results.wait(600000));
  }
  // Takes a missing item and an item with empty text alike as an unfilled cell, so the number can
  // be compared with the results delivered so far.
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
  // "Pause" and "Schritt" follow it.
  EXPECT_EQ(window->MM1->actions().mid(0, 2), (QList<QAction*>{window->M1, window->M2}));
  EXPECT_EQ(window->M2->text(), QStringLiteral("Messreihe"));
  EXPECT_EQ(window->M2->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(window->M2->shortcutContext(), Qt::WindowShortcut);
  // Without a submenu the entry acts on a single click, which OpenFromTheMenu relies on.
  EXPECT_EQ(window->M2->menu(), nullptr);
}

TEST_F(Messreihe, OpensWithTheMainWindowsChoicesBesideItAndClosesWithEscape) {
  // One way to open the window for the first time and the other to call it up again, as pointers
  // to the fixture's methods. The two cases together try both ways in both roles.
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
    // Each round needs a main window that has not opened its Messreihe yet: the next line expects
    // a null pointer, and the choices below have to be made before the first opening, which takes
    // them over.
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
    // The same pointer shows that no second window was made, and the box checked by hand shows
    // that a repeated opening doesn't take over the main window's choices again.
    EXPECT_EQ(window->Messreihe(), messreihe);
    EXPECT_TRUE(messreihe->algorithmBoxes()[0]->isChecked());
    ASSERT_TRUE(IsActivated(messreihe));

    // Escape hides the window without destroying it: the last check of the round still finds the
    // same pointer.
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
  // One algorithm at eight counts makes eight jobs, and the bar advances by one for each result.
  EXPECT_EQ(messreihe.progressBar()->maximum(), 8);
  EXPECT_EQ(messreihe.progressBar()->value(), 8);
  ASSERT_EQ(messreihe.seriesTable()->columnCount(), 1);
  EXPECT_EQ(messreihe.seriesTable()->horizontalHeaderItem(0)->text(),
            QStringLiteral("Bubble-Sort 1"));
  const QLineSeries* line = ChartOf(messreihe).Line(kBubbleSort1);
  ASSERT_NE(line, nullptr);
  // n(n-1)/2 divided by n² is 0.5 - 1/(2n): 0.4975 at 200 and just under 0.5 at 16000. The factor
  // in the legend lies between these two.
  EXPECT_EQ(line->name(), QString::fromUtf8("Bubble-Sort 1 · 0,499 n²"));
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
  // The index is the enum's value, so the choices have to stand in the order of Measure. The
  // change takes effect within this call, and the checks below need no event loop.
  messreihe.measureChoice()->setCurrentIndex(static_cast<int>(Measure::kMoves));
  EXPECT_FALSE(messreihe.runner().Running());
  EXPECT_EQ(results.count(), 0);
  const SeriesFigures* at200 = messreihe.record().Find(kBubbleSort1, 200);
  ASSERT_NE(at200, nullptr);
  // More than 0 matters for the line as well: a figure of 0 is left out of it, and at(0) below
  // would then be the point of a larger count.
  EXPECT_GT(at200->tauschungen, 0);
  EXPECT_EQ(messreihe.seriesTable()->item(0, 0)->text(), CountCell(at200->tauschungen));
  // The pointer fetched before the change of measure is used again, so the chart has to refill its
  // line rather than put a new one in its place.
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
  // Starts with a known seed instead of through the button, so that the same values can be drawn
  // again below.
  messreihe.startSeries(kSeed);
  WaitForTheEnd(messreihe);

  // Built from the arrangement and the seed of the series, so At(kCount) gives the values its
  // workers sorted.
  const SeriesValues values(kUnsortiert, kSeed);
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    // The Messreihe window was the last one activated, and the choice and the run below belong to
    // the main window.
    ActivateMainWindow();
    ChooseAlgorithm(QString::fromUtf8(caption));
    // Set anew for each algorithm, because the run before has left feld sorted. The number of
    // values in use has to be set along with it.
    feld = values.At(kCount);
    programState.anzahl = kCount;
    StartRun();
    // Makes sure that the run has sorted its values to the end; the counters of a run that stopped
    // early would say nothing about the series.
    ASSERT_TRUE(IsRising());
    const SeriesFigures* figures = messreihe.record().Find(NumberOf(caption), kCount);
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(programState.vergleiche, figures->vergleiche);
    EXPECT_EQ(programState.tauschungen, figures->tauschungen);
  }
}

TEST_F(Messreihe, AbbrechenKeepsTheResultsSoFarAndLeavesTheMainWindowsValuesAlone) {
  // The seed, the values and their number are noted before the window opens, so the comparison at
  // the end covers both the opening and the series. An unchanged seed means that the series took
  // no numbers from the main window's generator.
  const uint32_t seed = RandomSeed();
  const std::vector<int32_t> values = Values();
  const int32_t count = programState.anzahl;
  MessreiheWindow& messreihe = Open();
  // Stooge-Sort at 3200 runs for seconds: the series is still running after its first results.
  Check(messreihe, {kBubbleSort1, kInsertSort, kStoogeSort});
  Click(messreihe.measureButton());
  WaitForResults(messreihe, 3);
  // The same button starts and cancels. Had the series ended by now, the next click would start a
  // new one, so the test stops here in that case.
  ASSERT_EQ(messreihe.measureButton()->text(), QStringLiteral("Abbrechen"));
  Click(messreihe.measureButton());

  // Checked right after the click, without running the event loop: the cancellation is complete
  // when the click returns.
  EXPECT_FALSE(messreihe.runner().Running());
  EXPECT_EQ(messreihe.measureButton()->text(), QStringLiteral("Messen"));
  // Results delivered, filled cells and the progress bar have to agree on this one number. Being
  // below Planned() shows that the series was really cut short.
  const int done = messreihe.runner().Done();
  EXPECT_GE(done, 3);
  EXPECT_LT(done, messreihe.runner().Planned());
  EXPECT_EQ(FilledCells(*messreihe.seriesTable()), done);
  EXPECT_EQ(messreihe.progressBar()->value(), done);
  EXPECT_EQ(RandomSeed(), seed);
  EXPECT_EQ(Values(), values);
  EXPECT_EQ(programState.anzahl, count);
}

TEST_F(Messreihe, ClosingTheMainWindowDuringASeriesLeavesNoThread) {
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kBubbleSort1, kStoogeSort});
  Click(messreihe.measureButton());
  WaitForResults(messreihe, 1);
  // Without a series still under way the absence of threads at the end would prove nothing, hence
  // this check and the count of workers after it.
  ASSERT_TRUE(messreihe.runner().Running());
  EXPECT_GT(WorkerThreads(), 0);

  window->close();
  EXPECT_FALSE(window->isVisible());
  // close() only hides the window; this destroys it together with its child, the Messreihe window,
  // and its runner. `messreihe` is a dangling reference from here on.
  window.reset();
  // The runner has joined its workers; the system removes a thread that ended a moment later.
  EXPECT_TRUE(QTest::qWaitFor([] { return WorkerThreads() == 0; }));
}

TEST_F(Messreihe, CtrlCCopiesTheWholeTableForASpreadsheet) {
  MessreiheWindow& messreihe = Open();
  // Named in the opposite order on purpose or not, the columns follow kAlgorithms: the expected
  // text has Bubble-Sort 1 first.
  Check(messreihe, {kSelectSort, kBubbleSort1});
  messreihe.arrangementChoice()->setCurrentIndex(kEntgegengesetzt);
  Click(messreihe.measureButton());
  WaitForTheEnd(messreihe);

  // Every digit, where the table on screen shows "128 Mill.".
  QString expected = QStringLiteral("Anzahl\tBubble-Sort 1\tSelect-Sort\n");
  // Both algorithms compare every pair once, so the two figures of a row are equal: the first row
  // reads 200, 19900, 19900, with tabs between them.
  for (const int32_t n : kSeriesCounts)
    expected += QString::number(n) + QLatin1Char('\t') + QString::number(EveryPair(n)) +
                QLatin1Char('\t') + QString::number(EveryPair(n)) + QLatin1Char('\n');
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
  // The control with the focus gets the key first and may have a use of its own for Ctrl+C, so the
  // copy is tried from three different ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focused);
    // Emptied before each case, so that the text copied in the case before can't satisfy the
    // comparison.
    QGuiApplication::clipboard()->clear();
    c.control->setFocus();
    QTest::keyClick(c.control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  }
}

// Without the chart module the window has a note where the chart would be, and the table shows
// every figure as it arrives, in every measure.
TEST_F(Messreihe, WithoutTheChartTheTableShowsTheSeries) {
  // Replaces the factory that SetUp installed. This has to happen before Open(), as the window
  // makes its chart when it is created; TearDown clears the factory again.
  UseSeriesPlotFactory([](QWidget*) -> SeriesPlot* { return nullptr; });
  MessreiheWindow& messreihe = Open();
  ASSERT_NE(qobject_cast<QLabel*>(messreihe.seriesChart()->Widget()), nullptr);
  Check(messreihe, {kBubbleSort1});
  messreihe.arrangementChoice()->setCurrentIndex(kEntgegengesetzt);
  Click(messreihe.measureButton());
  WaitForTheEnd(messreihe);
  ASSERT_EQ(messreihe.progressBar()->value(), 8);
  for (int row = 0; row < 8; ++row) {
    const int32_t n = kSeriesCounts[static_cast<size_t>(row)];
    ASSERT_NE(messreihe.seriesTable()->item(row, 0), nullptr) << n;
    EXPECT_EQ(messreihe.seriesTable()->item(row, 0)->text(), CountCell(EveryPair(n))) << n;
  }
  messreihe.measureChoice()->setCurrentIndex(static_cast<int>(Measure::kMoves));
  const SeriesFigures* at200 = messreihe.record().Find(kBubbleSort1, 200);
  ASSERT_NE(at200, nullptr);
  EXPECT_EQ(messreihe.seriesTable()->item(0, 0)->text(), CountCell(at200->tauschungen));
}

TEST(SeriesLegend, NamesTheAlgorithmWhereItStopsAndItsGrowth) {
  struct Case {
    const char* name;
    int32_t verfahren;
    std::vector<std::pair<double, double>> points;
    const char* expected;
  };
  // Growth is named from three usable points on. "The square" has 40000 / 200² = 1, hence 1,00 n²;
  // with the 0 left out, three points with a figure equal to n remain, hence 1,00 n. Stooge-Sort
  // gets a fitted exponent instead of a factor and a class.
  const Case cases[] = {
      {"no point yet", kBubbleSort1, {}, "Bubble-Sort 1"},
      {"one point", kBubbleSort1, {{200, 19900}}, "Bubble-Sort 1"},
      {"two points", kBubbleSort1, {{200, 40000}, {400, 160000}}, "Bubble-Sort 1"},
      {"the square",
       kBubbleSort1,
       {{200, 40000}, {400, 160000}, {800, 640000}},
       "Bubble-Sort 1 · 1,00 n²"},
      {"a figure of 0 left out",
       kQuickSort,
       {{200, 0}, {400, 400}, {800, 800}, {1600, 1600}},
       "Quick-Sort · 1,00 n"},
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
    EXPECT_EQ(SeriesLegend(c.verfahren, c.points, ",").toStdString(), c.expected) << c.name;
  // cases[3] is "the square"; the index has to follow if the table is rearranged. The separator
  // argument alone decides between comma and point.
  EXPECT_EQ(SeriesLegend(kBubbleSort1, cases[3].points, ".").toStdString(),
            "Bubble-Sort 1 · 1.00 n²");
}

// A figure of 0 has no place on a logarithmic axis: the line goes without it.
TEST(SeriesChart, LeavesFiguresOfZeroOutOfTheLine) {
  // This test doesn't use the fixture, so it sets the locale itself; the comma in the legend below
  // depends on it.
  const LocaleScope german(kGerman);
  SeriesRecord record;
  record.Begin({kBubbleSort1});
  for (const int32_t n : kSeriesCounts)
    record.Add({kBubbleSort1, n}, {EveryPair(n), n == 200 ? 0 : n, 1000});
  SeriesChart chart;
  ShowRecord(chart, record, Measure::kMoves, SeriesView::kMeasured);
  const QLineSeries* line = chart.Line(kBubbleSort1);
  ASSERT_NE(line, nullptr);
  // Eight counts less the one at 200, whose moves are 0. The first point is therefore the one at
  // 400, and the remaining figures equal n, which gives the factor 1,00.
  ASSERT_EQ(line->count(), 7);
  EXPECT_EQ(line->at(0), QPointF(400, 400));
  EXPECT_EQ(line->name(), QString::fromUtf8("Bubble-Sort 1 · 1,00 n"));
  ShowRecord(chart, record, Measure::kComparisons, SeriesView::kMeasured);
  ASSERT_NE(chart.Line(kBubbleSort1), nullptr);
  // The comparisons are above 0 at every count, so the point at 200 is back: the omission belongs
  // to the measure shown and not to the record.
  EXPECT_EQ(chart.Line(kBubbleSort1)->count(), 8);
}

// Each view of Bubble-Sort 1 on reversed values, whose comparisons are n(n-1)/2 at every count:
// the chart's line and axis, the table on screen and the exact figures on the clipboard.
TEST_F(Messreihe, ViewsShowTheStoredFiguresAnewAndCtrlCCopiesThemExactly) {
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kBubbleSort1});
  messreihe.arrangementChoice()->setCurrentIndex(kEntgegengesetzt);
  messreihe.startSeries(4711);
  WaitForTheEnd(messreihe);
  ASSERT_TRUE(IsActivated(&messreihe));
  QSignalSpy results(&messreihe.runner(), &SeriesRunner::resultReady);

  struct Case {
    SeriesView view;
    const char* name;
    bool logarithmic;
    // The value at count n, or nothing where the view has none.
    std::optional<double> (*value)(double n);
  };
  const Case cases[] = {
      {SeriesView::kMeasured, "Messwerte", true,
       [](double n) -> std::optional<double> { return n * (n - 1) / 2; }},
      {SeriesView::kPerNLogN, "je n log₂n", false,
       [](double n) -> std::optional<double> { return n * (n - 1) / 2 / (n * std::log2(n)); }},
      {SeriesView::kPerNSquared, "je n²", false,
       [](double n) -> std::optional<double> { return n * (n - 1) / 2 / (n * n); }},
      {SeriesView::kDoubling, "Verdopplung", false,
       [](double n) -> std::optional<double> {
         // The ratio needs a figure at half the count, and the series has none at 100 or at 8000.
         if (n == 200 || n == 16000) return std::nullopt;
         // The figure at n over the figure at n / 2: for 400 this is 79800 / 19900, about 4.01,
         // near the 4 of quadratic growth.
         return n * (n - 1) / 2 / (n / 2 * (n / 2 - 1) / 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messreihe.viewChoice()->setCurrentIndex(static_cast<int>(c.view));
    EXPECT_EQ(messreihe.viewChoice()->currentText(), QString::fromUtf8(c.name));
    // The spy was set up after the series had ended, so its count has to stay 0 through all the
    // views: they are worked out from the stored figures.
    EXPECT_EQ(results.count(), 0);
    const SeriesChart& chart = ChartOf(messreihe);
    EXPECT_EQ(qobject_cast<QLogValueAxis*>(chart.FigureAxis()) != nullptr, c.logarithmic);
    EXPECT_EQ(qobject_cast<QValueAxis*>(chart.FigureAxis()) != nullptr, !c.logarithmic);
    // The other figure axis is hidden: one scale, one title beside the chart.
    for (const QAbstractAxis* axis : chart.chart()->axes(Qt::Vertical))
      EXPECT_EQ(axis->isVisible(), axis == chart.FigureAxis());
    QLineSeries* line = chart.Line(kBubbleSort1);
    ASSERT_NE(line, nullptr);
    // The same legend in all four views: the growth is taken from the measured figures, not from
    // the values the view derives from them.
    EXPECT_EQ(line->name(), QString::fromUtf8("Bubble-Sort 1 · 0,499 n²"));
    // One axis for the counts and one for the figures. A third would mean that the figure axis of
    // the previous view was still attached.
    EXPECT_EQ(line->attachedAxes().size(), 2);
    EXPECT_TRUE(line->attachedAxes().contains(chart.FigureAxis()));

    QString expected = QStringLiteral("Anzahl\tBubble-Sort 1\n");
    // Counts the line's points apart from the table's rows, since a row without a value has no
    // point. In the doubling view the first point belongs to the second row.
    int point = 0;
    for (int row = 0; row < 8; ++row) {
      const int32_t n = kSeriesCounts[static_cast<size_t>(row)];
      const std::optional<double> value = c.value(n);
      const QTableWidgetItem* cell = messreihe.seriesTable()->item(row, 0);
      expected += QString::number(n) + QLatin1Char('\t');
      if (!value) {
        // A count without a value has no item in the table, but it keeps its row on the clipboard:
        // the count, a tab and nothing after it.
        EXPECT_EQ(cell, nullptr) << n;
      } else {
        ASSERT_NE(cell, nullptr) << n;
        // The screen shows three significant digits, while the clipboard text built below takes
        // the shortest text of the full value.
        const QString shown = c.view == SeriesView::kMeasured
                                  ? CountCell(EveryPair(n))
                                  : QString::fromStdString(SignificantText(*value, 3, ","));
        EXPECT_EQ(cell->text(), shown) << n;
        ASSERT_LT(point, line->count());
        EXPECT_EQ(line->at(point++), QPointF(n, *value)) << n;
        expected += c.view == SeriesView::kMeasured
                        ? QString::number(EveryPair(n))
                        : QString::fromStdString(ShortestText(*value, ","));
      }
      expected += QLatin1Char('\n');
    }
    // Every point has been matched with a row, so the line has none to spare.
    EXPECT_EQ(point, line->count());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&messreihe, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  }
}

// The table, the legend, the axes and the clipboard write numbers as the main window does.
TEST(SeriesTexts, FollowTheUsersDecimalSeparator) {
  struct Case {
    const char* name;
    QLocale locale;
    const char* separator;
  };
  for (const Case& c : {Case{"German", kGerman, ","}, Case{"English", kEnglish, "."}}) {
    SCOPED_TRACE(c.name);
    // Lives for one round, so the locale is restored before the next one is set. The table and the
    // chart are created after it, within its reach.
    const LocaleScope scope(c.locale);
    SeriesRecord record;
    record.Begin({kBubbleSort1});
    for (const int32_t n : kSeriesCounts)
      record.Add({kBubbleSort1, n}, {EveryPair(n), n, 1234 + n});
    const QString sep = QString::fromUtf8(c.separator);

    SeriesTable table;
    table.Show(record, Measure::kTime, SeriesView::kMeasured);
    ASSERT_NE(table.item(0, 0), nullptr);
    // The time at 200 is stored as 1234 + 200 = 1434 and shown as 1.434 ms, so the record holds
    // microseconds.
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("1") + sep + QStringLiteral("434 ms"));
    // On the clipboard the unit moves into the heading, and the cells hold bare numbers that a
    // spreadsheet can read.
    EXPECT_TRUE(table.TabSeparatedText().startsWith(
        QStringLiteral("Anzahl\tBubble-Sort 1 (ms)\n200\t1") + sep + QStringLiteral("434\n")));
    table.Show(record, Measure::kComparisons, SeriesView::kMeasured);
    // Row 7 is the count 16000: 16000 * 15999 / 2 = 127992000, rounded to millions.
    EXPECT_EQ(table.item(7, 0)->text(), QStringLiteral("128 Mill."));
    table.Show(record, Measure::kComparisons, SeriesView::kPerNSquared);
    // 19900 / 40000 lies just below 0.4975 in binary.
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("0") + sep + QStringLiteral("497"));
    EXPECT_TRUE(table.TabSeparatedText().contains(QStringLiteral("\n200\t0") + sep +
                                                  QStringLiteral("4975\n")));

    SeriesChart chart;
    ShowRecord(chart, record, Measure::kComparisons, SeriesView::kMeasured);
    EXPECT_EQ(chart.Line(kBubbleSort1)->name(),
              QString::fromUtf8("Bubble-Sort 1 · 0") + sep + QString::fromUtf8("499 n²"));
    EXPECT_EQ(chart.chart()->locale().decimalPoint(), sep);
    // Qt Charts writes its axis labels in the chart's locale only when this is switched on; the
    // locale alone would change nothing.
    EXPECT_TRUE(chart.chart()->localizeNumbers());
  }
}

TEST(SeriesChart, GivesEveryAlgorithmItsOwnColourAndMarkerInLineAndLegend) {
  SeriesRecord record;
  std::vector<int32_t> numbers;
  for (const Algorithm& algorithm : kAlgorithms)
    numbers.push_back(algorithm.number);
  record.Begin(numbers);
  SeriesChart chart;
  // The record has its algorithms but no results yet, and still each algorithm has to have its
  // line, with colour and marker.
  ShowRecord(chart, record, Measure::kComparisons, SeriesView::kMeasured);
  EXPECT_EQ(chart.chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
  // The looks of the lines already visited. Comparing each new line with all of them covers every
  // pair once; two lines may share a colour or a marker, but not both.
  std::vector<std::pair<QRgb, QImage>> looks;
  for (const int32_t verfahren : numbers) {
    const QLineSeries* line = chart.Line(verfahren);
    ASSERT_NE(line, nullptr);
    const LineStyle style = LineStyleOf(verfahren);
    EXPECT_EQ(line->pen().color(), QColor::fromRgb(style.rgb)) << verfahren;
    EXPECT_EQ(line->lightMarker(), MarkerImage(style)) << verfahren;
    // Two null images are equal, so the comparison before would also hold if no marker had been
    // drawn at all.
    EXPECT_FALSE(line->lightMarker().isNull());
    for (const auto& [rgb, marker] : looks)
      EXPECT_FALSE(rgb == line->pen().color().rgb() && marker == line->lightMarker())
          << verfahren << " looks like another";
    looks.emplace_back(line->pen().color().rgb(), line->lightMarker());
  }
  // The three shapes differ in their outline, not only in their colour.
  const QImage circle = MarkerImage({0, MarkerShape::kCircle});
  // All three images use the colour 0, so a difference between them can come only from the shape.
  const QImage square = MarkerImage({0, MarkerShape::kSquare});
  const QImage triangle = MarkerImage({0, MarkerShape::kTriangle});
  EXPECT_NE(circle, square);
  EXPECT_NE(square, triangle);
  EXPECT_NE(circle, triangle);
}

TEST_F(Messreihe, BildKopierenPutsTheChartOnTheClipboardAsAPicture) {
  MessreiheWindow& messreihe = Open();
  EXPECT_EQ(messreihe.copyPictureButton()->text(), QStringLiteral("Bild kopieren"));
  ASSERT_TRUE(IsActivated(&messreihe));
  struct Case {
    const char* name;
    void (*act)(MessreiheWindow&);
  };
  const Case cases[] = {
      {"button",
       [](MessreiheWindow& m) { QTest::mouseClick(m.copyPictureButton(), Qt::LeftButton); }},
      {"Ctrl+Shift+C",
       [](MessreiheWindow& m) {
         QTest::keyClick(&m, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QGuiApplication::clipboard()->clear();
    c.act(messreihe);
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    // Compared by size with a fresh picture of the chart, which tells the chart from a picture of
    // the whole window without depending on single pixels.
    EXPECT_EQ(picture.size(), ChartOf(messreihe).grab().size());
    // Ctrl+Shift+C must not set off the copy of the table that Ctrl+C makes, which would leave
    // text here.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  }
}

// Quick-Sort's and Bitonic-Sort's comparisons on random values, as measured.
TEST_F(Messreihe, LegendsNameTheGrowthClassOfTheMeasuredComparisons) {
  MessreiheWindow& messreihe = Open();
  Check(messreihe, {kQuickSort, kBitonicSort, kHeapSort});
  messreihe.arrangementChoice()->setCurrentIndex(kUnsortiert);
  messreihe.startSeries(4711);
  WaitForTheEnd(messreihe);
  struct Case {
    int32_t verfahren;
    const char* pattern;
  };
  // The factor is measured, so the patterns leave its digits open and fix the name and the growth
  // class. The anchors rule out further text, so "n log₂n" can't match a legend that goes on with
  // a square.
  for (const Case& c : {Case{kQuickSort, "^Quick-Sort · \\d,\\d+ n log₂n$"},
                        Case{kHeapSort, "^Heap-Sort · \\d,\\d+ n log₂n$"},
                        Case{kBitonicSort, "^Bitonic-Sort · 0,\\d\\d\\d n \\(log₂n\\)²$"}}) {
    const QString legend = ChartOf(messreihe).Line(c.verfahren)->name();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.pattern)).match(legend).hasMatch())
        << legend.toStdString();
  }
}

}  // namespace
