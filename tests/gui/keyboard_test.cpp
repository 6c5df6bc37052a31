// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSlider>

#include "support/gui/tab_order.h"
#include "support/gui/window_fixture.h"
#include "support/numbers.h"

namespace {

class Keyboard : public WindowTest {
 protected:
  QRadioButton* Arrangement(int index) const { return window->RadioGroup1->Item(index); }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  // The values an arrangement without random values gives at the current count.
  static std::vector<int32_t> Generated(int arrangement) {
    const sfeld saved = feld;
    GenerateValues(arrangement);
    std::vector<int32_t> values = Values();
    feld = saved;
    return values;
  }
  // Bubble-Sort 1 on `count` values in `arrangement`, and the values after its first pass,
  // where its first yield point is.
  std::vector<int32_t> PrepareARun(int count, int arrangement) {
    ChooseAlgorithm(QStringLiteral("Bubble-Sort 1"));
    Prepare(count, arrangement);
    return HeadlessRun(kBubbleSort1, [](int64_t) { programState.stop = true; }).values;
  }
};

// An arrow key on the chosen arrangement moves to the neighbouring one and chooses it.
struct ArrowKeyCase {
  const char* name;
  int from;
  Qt::Key key;
  int to;
};
// Every target has to be an arrangement without random values, because the tests call
// Generated(c.to) to make the expected set a second time.
const ArrowKeyCase kArrowKeyCases[] = {
    {"Down from unsortiert", kUnsortiert, Qt::Key_Down, kEntgegengesetzt},
    {"Up from 1.Haelfte vorsortiert", kErsteHaelfteVorsortiert, Qt::Key_Up, kVorsortiert},
    {"Down to alternierend", kHaelfteVorsortiert, Qt::Key_Down, kAlternierend},
};

TEST_F(Keyboard, ArrowKeyOnTheArrangementsRegeneratesWhileIdle) {
  for (const ArrowKeyCase& c : kArrowKeyCases) {
    Start();
    Prepare(600, c.from);
    feld[1] = 32767;
    Arrangement(c.from)->setFocus();
    QTest::keyClick(Arrangement(c.from), c.key);
    EXPECT_EQ(window->RadioGroup1->ItemIndex(), c.to) << c.name;
    EXPECT_EQ(Focused(), Arrangement(c.to)) << c.name;
    EXPECT_EQ(programState.anzahl, 600) << c.name;
    EXPECT_EQ(Values(), Generated(c.to)) << c.name;
    EXPECT_TRUE(window->PB5->Surface() == ExpectedPlot()) << c.name;
    EXPECT_TRUE(programState.stop) << c.name;
  }
}

TEST_F(Keyboard, ArrowKeyOnTheArrangementsDuringARunOnlyStopsIt) {
  for (const ArrowKeyCase& c : kArrowKeyCases) {
    Start();
    const std::vector<int32_t> firstPass = PrepareARun(1000, c.from);
    QString captionAfterKey;
    Later([&] {
      Arrangement(c.from)->setFocus();
      QTest::keyClick(Arrangement(c.from), c.key);
      captionAfterKey = window->D1->text();
    });
    StartRun();
    EXPECT_EQ(captionAfterKey, QStringLiteral("Sortieren")) << c.name;
    EXPECT_EQ(window->Label7->text(), QStringLiteral("999")) << c.name;
    EXPECT_EQ(Values(), firstPass) << c.name << ": nothing was regenerated";
    EXPECT_EQ(window->RadioGroup1->ItemIndex(), c.to) << c.name;
    EXPECT_EQ(Focused(), Arrangement(c.to)) << c.name;
    EXPECT_TRUE(programState.stop) << c.name;
    EXPECT_EQ(window->D1->text(), QStringLiteral("Sortieren")) << c.name;
    // The arrangement chosen during the run is the one the next regeneration uses.
    Click(window->D2);
    EXPECT_EQ(Values(), Generated(c.to)) << c.name;
  }
}

TEST_F(Keyboard, EscDuringARunOnlyStopsItAndEscWhenIdleQuits) {
  struct Case {
    const char* focus;
    std::function<QWidget*()> control;
  };
  const Case cases[] = {
      {"count field", [this] { return window->Edit1; }},
      {"chosen arrangement", [this] { return Arrangement(kUnsortiert); }},
      {"Zuruecksetzen", [this] { return window->D2; }},
  };
  for (const Case& c : cases) {
    Start();
    const std::vector<int32_t> firstPass = PrepareARun(1000, kUnsortiert);
    QWidget* control = c.control();
    bool visibleAfterEsc = false;
    QString captionAfterEsc;
    Later([&] {
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Escape);
      visibleAfterEsc = window->isVisible();
      captionAfterEsc = window->D1->text();
    });
    StartRun();
    EXPECT_TRUE(visibleAfterEsc) << c.focus;
    EXPECT_EQ(captionAfterEsc, QStringLiteral("Sortieren")) << c.focus;
    EXPECT_EQ(window->Label7->text(), QStringLiteral("999")) << c.focus;
    EXPECT_EQ(Values(), firstPass) << c.focus;
    EXPECT_TRUE(programState.stop) << c.focus;
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << c.focus << ": the program goes on";

    ASSERT_EQ(Focused(), control) << c.focus;
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << c.focus << ": Esc when idle quits";
  }
}

// A held Esc sends one press and then repeats of it for as long as it is held: the press stops the
// run and the repeats, which come after the run has ended, must not quit the program.
TEST_F(Keyboard, HeldEscStopsTheRunAndDoesNotQuit) {
  const std::vector<int32_t> firstPass = PrepareARun(1000, kUnsortiert);
  const auto repeatEsc = [this] {
    QTest::simulateEvent(window->LB1, true, Qt::Key_Escape, {}, QString(), true);
  };
  bool visibleAfterRepeats = false;
  Later([&] {
    window->LB1->setFocus();
    QTest::keyPress(window->LB1, Qt::Key_Escape);
    repeatEsc();
    repeatEsc();
    visibleAfterRepeats = window->isVisible();
  });
  StartRun();
  EXPECT_TRUE(visibleAfterRepeats);
  EXPECT_EQ(Values(), firstPass);
  EXPECT_TRUE(programState.stop);
  for (int repeat = 0; repeat < 3; ++repeat)
    repeatEsc();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->isVisible()) << "the repeats after the run quit the program";
  QTest::keyRelease(window->LB1, Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());

  QTest::keyClick(window->LB1, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible()) << "a new press quits";
}

// Tab enters the arrangements at the chosen one, as arrow keys move within them, and leaves
// them for the tempo slider, then the list; Shift+Tab goes the same way back.
TEST_F(Keyboard, TabGoesRoundTheControlsAndShiftTabGoesBack) {
  const int chosen[] = {kUnsortiert, kDrittelUnsortiert, kAlternierend};
  for (const int arrangement : chosen) {
    Start();
    if (arrangement != kUnsortiert) ChooseArrangement(arrangement);
    const std::vector<QWidget*> round = TabRound(*window, Arrangement(arrangement));
    window->LB1->setFocus();
    for (size_t k = 1; k < round.size(); ++k) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      EXPECT_EQ(Focused(), round[k]) << "arrangement " << arrangement << ", Tab " << k;
    }
    for (size_t k = round.size() - 1; k > 0; --k) {
      QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(Focused(), round[k - 1])
          << "arrangement " << arrangement << ", Shift+Tab " << round.size() - k;
    }
  }
}

}  // namespace
