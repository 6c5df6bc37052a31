// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/tfhaupt.h"
#include "app/window_run_host.h"
#include "data/arrangements.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/canvas.h"
#include "platform/raster.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/paint_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/up_down.h"
#include "plot/full_repaint.h"
#include "plot/plot_tables.h"
#include "run/sort_run.h"
#include "support/program_state.h"
#include "support/qt_printers.h"
#include "support/repainted_plot.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/waited_time.h"

// A freshly started window on program-wide state as the program starts with it.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { window.reset(); }

  // A fresh window, shown on `screen` or, without one, on the primary screen.
  void Start(QScreen* screen = nullptr) {
    window.reset();
    ResetProgramState();
    window = std::make_unique<Tfhaupt>();
    // A window goes to the screen its place lies on.
    if (screen != nullptr && screen != window->screen()) {
      window->setScreen(screen);
      window->move(screen->geometry().topLeft());
    }
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
  }

  // Runs `action` at the next event dispatch: inside the first yield point of a run started
  // after this call, as input queued before the run would be.
  void Later(std::function<void()> action) {
    QMetaObject::invokeMethod(window.get(), std::move(action), Qt::QueuedConnection);
  }

  void Click(QWidget* control, QPoint at = {}) {
    QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
  }
  void ClickLater(QWidget* control) {
    Later([this, control] { Click(control); });
  }
  void ChooseArrangement(int index) {
    QRadioButton* item = window->RadioGroup1->Item(index);
    Click(item, QPoint(8, item->height() / 2));
  }
  void ChooseAlgorithm(const QString& caption) {
    for (int row = 0; row < window->LB1->count(); ++row) {
      QListWidgetItem* item = window->LB1->item(row);
      if (!item->text().startsWith(caption + QLatin1Char('\t'))) continue;
      Click(window->LB1->viewport(), window->LB1->visualItemRect(item).center());
      return;
    }
    FAIL() << "no list item " << caption.toStdString();
  }
  // Sets the count shown to `count` and regenerates in arrangement `arrangement`.
  void Prepare(int count, int arrangement) {
    window->UpDown1->SetPosition(count);
    if (window->RadioGroup1->ItemIndex() == arrangement) {
      Click(window->D2);
    } else {
      ChooseArrangement(arrangement);
    }
  }
  void StartRun() { Click(window->D1); }

  // A command as the user gives it, named for the test's messages.
  struct Command {
    const char* name;
    std::function<void()> give;
  };
  // Every command that stops a run: "Abbruch !", "Zurücksetzen", Esc, another arrangement, an
  // arrow of the count.
  std::vector<Command> StoppingCommands() {
    return {
        {"Abbruch", [this] { Click(window->D1); }},
        {"Zuruecksetzen", [this] { Click(window->D2); }},
        {"Escape", [this] { QTest::keyClick(window->LB1, Qt::Key_Escape); }},
        {"Arrangement", [this] { ChooseArrangement(kVorsortiert); }},
        {"count arrow", [this] { Click(window->UpDown1->UpArrow()); }},
    };
  }

  static bool IsRising() { return std::ranges::is_sorted(DataPositions()); }

  // The picture a full repaint of the current value set gives at the paint box's size.
  Raster ExpectedPlot() const { return RepaintedPlot(window->PB5->width(), window->PB5->height()); }

  struct Figures {
    int64_t vergleiche;
    int64_t tauschungen;
    std::vector<int32_t> values;
  };
  // Runs algorithm `verfahren` without a window on a copy of the value set and leaves the
  // program's state as it was; `onDispatch` acts at the run's dispatches.
  static Figures HeadlessRun(int32_t verfahren, std::function<void(int64_t)> onDispatch = {}) {
    const sfeld saved = feld;
    ScriptedHost host;
    host.onDispatch = std::move(onDispatch);
    const RunFigures run = RunAlgorithm(host, verfahren);
    const Figures figures{run.vergleiche, run.tauschungen, Values()};
    feld = saved;
    programState.vergleiche = 0;
    programState.tauschungen = 0;
    return figures;
  }

  // Times and paces the window's runs on the test's clock `now`: each wait of a paced run moves
  // it on by the time the wait asks for, handles the pending events and then calls duringWait
  // with the count of waits so far, so that nothing sleeps.
  void DriveTheClock() {
    WindowRunHost& host = window->RunHostOfPlot();
    host.clock = [this] { return now; };
    host.wait = [this](uint32_t milliseconds) {
      now += MillisecondsWaited(milliseconds);
      ++waits;
      QCoreApplication::processEvents();
      if (duringWait) duringWait(waits);
    };
  }

  std::unique_ptr<Tfhaupt> window;
  uint32_t now = 5000;
  int64_t waits = 0;
  std::function<void(int64_t)> duringWait;
};
