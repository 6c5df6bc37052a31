// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "app/application_setup.h"
#include "platform/widgets/panel.h"
#include "plot/plot_tables.h"
#include "run/result_text.h"
#include "support/gui/tab_order.h"
#include "support/gui/window_fixture.h"

namespace {

using StartUp = WindowTest;

TEST_F(StartUp, ShowsBitonicSortOnAThousandUnsortedValues) {
  EXPECT_EQ(window->LB1->currentRow(), 0);
  // The entry's text holds the caption, a tab and the algorithm's number, so 15 belongs to the
  // item although its row is 0.
  EXPECT_EQ(window->LB1->SelectedText(), QStringLiteral("Bitonic-Sort\t15"));
  EXPECT_TRUE(window->LB1->currentItem()->isSelected());
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("1000"));
  EXPECT_EQ(window->UpDown1->Position(), 1000);
  EXPECT_EQ(window->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(window->Label8->text(), QStringLiteral("0 s"));
  EXPECT_EQ(window->Label7->text(), QStringLiteral("0"));
  EXPECT_EQ(window->Label6->text(), QStringLiteral("0"));
  EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren"));
  EXPECT_TRUE(programState.stop);
  EXPECT_EQ(QApplication::focusWidget(), window->LB1);
}

// Name, desktop entry and icon belong to the whole process, so the test saves them first and puts
// them back at the end. The checks between are EXPECTs: an ASSERT that failed would return early
// and leave the changed values to the tests that follow.
TEST(ApplicationSetUp, NamesTheProgramAndItsDesktopEntryAndGivesItsWindowsTheIconInBothSizes) {
  const QString savedName = QApplication::applicationName();
  const QString savedDesktopFileName = QGuiApplication::desktopFileName();
  const QIcon savedIcon = QApplication::windowIcon();
  SetUpApplication();
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Sortierverfahren"));
  EXPECT_EQ(QGuiApplication::desktopFileName(),
            QStringLiteral("de.sortierverfahren.Sortierverfahren"));
  SetUpWindowIcon();
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(48, 48)));
  EXPECT_TRUE(sizes.contains(QSize(128, 128)));
  QApplication::setApplicationName(savedName);
  QGuiApplication::setDesktopFileName(savedDesktopFileName);
  QApplication::setWindowIcon(savedIcon);
}

TEST_F(StartUp, SetsTheIconOnceItsFirstFrameIsPainted) {
  // The fixture has already shown one window, which may have set the icon. That window goes first
  // and the icon is cleared after it, so an icon found below can only come from the new start.
  window.reset();
  QApplication::setWindowIcon(QIcon());
  Start();
  // The timer the first frame left fires at the next dispatch.
  QCoreApplication::processEvents();
  EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(128, 128)));
  // A widget without an icon of its own reports the application's, so the window must offer the
  // sizes too.
  EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(48, 48)));
}

// The tables a run marks by are those of the plot on the screen once its frame is shown: made
// after the first frame and after every regeneration, not by the run that comes next.
TEST_F(StartUp, PreparesTheTablesOfTheNextRunOnceTheFrameIsShown) {
  // A failed ASSERT in this lambda leaves only the lambda, so the second check still runs after a
  // failure in the first; the text passed in tells the two apart.
  const auto expectTablesOfThePlot = [this](const char* when) {
    QCoreApplication::processEvents();
    const PlotTables& prepared = window->RunHostOfPlot().MarkTables();
    // The comparison below reads through this pointer, so it must not be null.
    ASSERT_NE(prepared.RowOffsets(), nullptr) << when;
    PlotTables fresh;
    // The reference is made from the same surface, width and count as the plot now on screen.
    // Tables still made for 1000 values would not match it once the count is 7.
    fresh.Prepare(window->PB5->Surface(), window->PB5->width(), programState.anzahl);
    EXPECT_TRUE(std::equal(fresh.RowOffsets(), fresh.RowOffsets() + PlotTables::kRows,
                           prepared.RowOffsets()))
        << when;
    // Every index of the value array is compared, also those beyond the current count. ASSERT
    // stops at the first difference instead of reporting thousands.
    for (int32_t p = 0; p < kFeldLength; ++p) {
      ASSERT_EQ(prepared.QuotientColumns()[p].left, fresh.QuotientColumns()[p].left) << when << p;
      ASSERT_EQ(prepared.ProductColumns()[p].left, fresh.ProductColumns()[p].left) << when << p;
    }
  };
  expectTablesOfThePlot("after the first frame");
  // A count far from the 1000 of the start, so that tables left over from the first frame are
  // noticed.
  Prepare(7, kUnsortiert);
  expectTablesOfThePlot("after a regeneration of 7 values");
}

TEST_F(StartUp, GivesTheValueArrayItsFullLengthAndGeneratesTheValueSet) {
  ASSERT_EQ(feld.size(), static_cast<size_t>(kFeldLength));
  EXPECT_EQ(programState.anzahl, 1000);
  // The values lie at positions 1 to anzahl; position 0 is not one of them and stays 0.
  EXPECT_EQ(feld[0], 0);
  for (int32_t p = 1; p <= programState.anzahl; ++p) {
    ASSERT_GE(feld[p], 0) << p;
    ASSERT_LT(feld[p], 20000) << p;
  }
  // 1001 is the first position behind the 1000 values. From there to the end of the array nothing
  // may have been written.
  for (size_t p = 1001; p < feld.size(); ++p)
    ASSERT_EQ(feld[p], 0) << p;
  // A thousand draws from 0..19999 are not all alike.
  EXPECT_NE(*std::ranges::min_element(DataPositions(1000)),
            *std::ranges::max_element(DataPositions(1000)));
}

TEST_F(StartUp, PlotShowsTheValueSet) {
  ASSERT_EQ(window->PB5->Surface().Width(), 698);
  ASSERT_EQ(window->PB5->Surface().Height(), 698);
  EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot());
}

TEST_F(StartUp, ShowingTheWindowAgainRegeneratesNothing) {
  // A copy of the values, taken before the window is hidden. Unsorted values are drawn at random,
  // so a regeneration on any of the show events would almost surely give a different set.
  const std::vector<int32_t> before = Values();
  window->hide();
  window->showMinimized();
  window->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(window->LB1->currentRow(), 0);
}

TEST_F(StartUp, CaptionsAndTexts) {
  struct Case {
    QString shown;
    const char* expected;
  };
  // The expected texts are UTF-8, as "Zurücksetzen" needs, and are converted before the
  // comparison. The blank at the end of "Elementindex " is part of the caption.
  const Case cases[] = {
      {window->windowTitle(), "Demonstration von Sortierverfahren"},
      {window->M1->text(), "Ende"},
      {window->Label2->text(), "Sortierverfahren"},
      {window->Label3->text(), "Zahlen"},
      {window->D1->text(), "Sortieren"},
      {window->D2->text(), "Zurücksetzen"},
      {window->Label1->text(), "Sortierzeit"},
      {window->Label4->text(), "Vergleiche"},
      {window->Label5->text(), "Tauschungen"},
      {window->RadioGroup1->title(), "Vorsortierung"},
      {window->Panel1->Caption(), "Elementindex "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.shown, QString::fromUtf8(c.expected));
  EXPECT_EQ(window->M1->shortcut(), QKeySequence(Qt::Key_Escape));
  // No menu hangs on M1: it is an action placed in the menu bar itself, so choosing it or pressing
  // Esc triggers it directly.
  EXPECT_EQ(window->M1->menu(), nullptr);

  // The order counts: a text's place here is the index that ItemIndex reports, so "unsortiert" at
  // 0 is the arrangement chosen at the start.
  const char* arrangements[] = {
      "unsortiert",           "entgegengesetzt",    "vorsortiert",        "1.Hälfte vorsortiert",
      "2.Hälfte vorsortiert", "Drittel unsortiert", "Hälfte vorsortiert", "alternierend"};
  ASSERT_EQ(window->RadioGroup1->Count(), 8);
  for (int index = 0; index < 8; ++index) {
    EXPECT_EQ(window->RadioGroup1->Item(index)->text(), QString::fromUtf8(arrangements[index]));
  }
}

TEST_F(StartUp, ListShowsTheCaptionsInOrderAndHidesTheNumbers) {
  struct Entry {
    const char* caption;
    int32_t number;
  };
  // The numbers do not follow the rows: row 2 holds number 0. Nor is the order that of the plain
  // characters, which would put "Heap-Sort" before "Heapsort (Bottom-Up)" because '-' comes before
  // 's'.
  const Entry entries[] = {
      {"Bitonic-Sort", 15}, {"B-Sort", 12},
      {"Bubble-Sort 1", 0}, {"Bubble-Sort 2", 1},
      {"Comb-Sort", 13},    {"Heapsort (Bottom-Up)", 9},
      {"Heap-Sort", 8},     {"Insert-Sort (binär)", 5},
      {"Insert-Sort", 4},   {"Jump-Sort", 2},
      {"Oet-Sort", 16},     {"Quick-Sort", 7},
      {"Ripple-Sort", 3},   {"Select-Sort", 6},
      {"Shaker-Sort", 11},  {"Shell-Sort", 10},
      {"Simple-Sort", 17},  {"Stooge-Sort", 14},
  };
  ListBox& list = *window->LB1;
  ASSERT_EQ(list.count(), 18);
  auto* delegate = qobject_cast<QStyledItemDelegate*>(list.itemDelegate());
  ASSERT_NE(delegate, nullptr);
  for (int row = 0; row < 18; ++row) {
    const QString caption = QString::fromUtf8(entries[row].caption);
    const QString text = list.item(row)->text();
    EXPECT_EQ(text, caption + QLatin1Char('\t') + QString::number(entries[row].number));
    // The number is read back from the item's full text, so the tab and the digits must stay there
    // even though the delegate leaves them out of what it displays.
    EXPECT_EQ(AlgorithmNumber(text.toStdString()), entries[row].number);
    EXPECT_EQ(delegate->displayText(text, QLocale()), caption);
    // Every item is 14 pixels high and all of them are in view at once.
    const QRect shown = list.visualItemRect(list.item(row));
    // 18 rows of 14 pixels take 252 of the list's 256 pixels of height, which leaves 4 for its
    // frame. A taller row would push the last items out of view.
    EXPECT_EQ(shown.height(), 14) << row;
    EXPECT_TRUE(list.viewport()->rect().contains(shown)) << row;
  }
}

TEST_F(StartUp, ControlsSitWhereTheyBelong) {
  struct Case {
    const QWidget* control;
    QRect geometry;
  };
  // Each rectangle is relative to the control's parent. The menu bar's height depends on style and
  // font, so it is read from the window. Panel3 and Panel2 share the full width: 217 + 698 = 915.
  const Case cases[] = {
      {window->Panel0, {0, window->MM1->height(), 915, 698}},
      {window->Panel3, {0, 0, 217, 698}},
      {window->Panel2, {217, 0, 698, 698}},
      {window->Panel4, {0, 0, 698, 698}},
      {window->PB5, {0, 0, 698, 698}},
      {window->Panel1, {0, 698, 82, 20}},
      {window->LB1, {16, 40, 185, 256}},
      {window->Edit1, {96, 312, 65, 22}},
      {window->UpDown1, {161, 312, 16, 22}},
      {window->D1, {24, 344, 169, 25}},
      {window->D2, {24, 376, 169, 25}},
      {window->RadioGroup1, {16, 488, 185, 153}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.control->geometry(), c.geometry) << c.control;

  // For the labels only the position is fixed; their size is left open.
  struct Place {
    const QWidget* label;
    QPoint at;
  };
  const Place places[] = {
      {window->Label2, {16, 16}},   {window->Label3, {32, 316}},  {window->Label1, {16, 420}},
      {window->Label8, {112, 420}}, {window->Label4, {16, 442}},  {window->Label7, {112, 442}},
      {window->Label5, {16, 464}},  {window->Label6, {112, 464}},
  };
  for (const Place& p : places)
    EXPECT_EQ(p.label->pos(), p.at) << p.label;

  // The client area lies right under the menu bar.
  EXPECT_EQ(window->centralWidget(), window->Panel0);
  // QRect's bottom() is the last row inside the rectangle, hence the 1: a menu bar 22 pixels high
  // at y 0 has its bottom at 21, and the panel starts at 22.
  EXPECT_EQ(window->Panel0->y(), window->MM1->geometry().bottom() + 1);
  EXPECT_EQ(window->height(), window->MM1->height() + 698);
  EXPECT_EQ(window->width(), 915);
}

TEST_F(StartUp, FontsAndColours) {
  const QFont font = window->font();
  // The expected family depends on the machine: Verdana where it is installed, in whatever case
  // its name is listed, and DejaVu Sans otherwise.
  const bool hasVerdana =
      QFontDatabase::families().contains(QStringLiteral("Verdana"), Qt::CaseInsensitive);
  EXPECT_EQ(font.families(),
            QStringList{hasVerdana ? QStringLiteral("Verdana") : QStringLiteral("DejaVu Sans")});
  // The family the text is drawn in, not only the one asked for.
  EXPECT_EQ(QFontInfo(font).family(), font.families().front());
  // The size is set in pixels, so it does not vary with the screen's resolution; a font sized in
  // points would report -1 here.
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_FALSE(font.bold());
  EXPECT_EQ(window->D1->font().pixelSize(), 12);
  EXPECT_TRUE(window->Label2->font().bold());
  EXPECT_EQ(window->Label2->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(window->Panel1->font().pixelSize(), 11);
  // Text and background are both white, so the caption checked in CaptionsAndTexts does not stand
  // out on the panel.
  EXPECT_EQ(window->Panel1->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(window->Panel1->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(window->Panel3->palette().color(QPalette::Window), QColor(240, 240, 240));
  EXPECT_EQ(window->Panel2->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(window->LB1->palette().color(QPalette::Base), QColor(240, 240, 240));
}

// From the list, where the focus starts, round to the list again; the arrangements are entered
// at the first, chosen at the start.
TEST_F(StartUp, TabMovesThroughTheControlsInOrder) {
  const std::vector<QWidget*> round = TabRound(*window, window->RadioGroup1->Item(0));
  ASSERT_EQ(QApplication::focusWidget(), window->LB1);
  // Entry 0 is the list, which already has the focus, so the k-th Tab must reach entry k. Each key
  // goes to the control that has the focus at that moment, so one wrong step usually shifts those
  // after it as well.
  for (size_t k = 1; k < round.size(); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), round[k]) << "Tab " << k;
  }
}

}  // namespace
