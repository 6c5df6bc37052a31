// SPDX-License-Identifier: GPL-3.0-or-later
// The command handlers of the main window. Each can run in the idle event loop and also inside
// a yield point of a running sort, so each tests `programState.stop` before it does anything.

#include <QAction>
#include <QPushButton>
#include <QSlider>
#include <string>
#include <utility>

#include "app/decimal_separator.h"
#include "app/explanation/plot_explanation.h"
#include "app/messreihe/messreihe_window.h"
#include "app/tafel/tafel_window.h"
#include "app/tfhaupt.h"
#include "app/window_run_host.h"
#include "data/run_state.h"
#include "data/value_set.h"
#include "platform/pseudo_random.h"
#include "platform/stack_limit.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/paint_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/up_down.h"
#include "plot/full_repaint.h"
#include "run/result_text.h"
#include "run/run_scope.h"
#include "run/sort_run.h"
#include "run/tempo.h"

namespace {

// Stack for one run of the deepest sort with the handlers of its yield points: about 1 MiB in
// the release and the sanitizer builds, with room to spare for builds with larger frames.
constexpr size_t kStackForARun = size_t{8} * 1024 * 1024;

}  // namespace

void Tfhaupt::S7Click() {
  if (!programState.stop) {
    RequestStop();
    return;
  }
  // The value array stays allocated: a stopped run may still be unwinding, and queued input may
  // still reach the handlers. It is released when the program ends.
  close();
}

void Tfhaupt::M2Click() {
  // Unlike the commands it stops no run: the series runs on values and counters of its own, so
  // the window's runs go on beside it.
  if (messreihe_ == nullptr)
    messreihe_ = new MessreiheWindow(AlgorithmNumber(LB1->SelectedText().toStdString()),
                                     RadioGroup1->ItemIndex(), this);
  messreihe_->setWindowState(messreihe_->windowState() & ~Qt::WindowMinimized);
  messreihe_->show();
  messreihe_->raise();
  messreihe_->activateWindow();
}

void Tfhaupt::M9Click() {
  // No command either: the Tafel records its runs on values and a run state of its own, so it
  // stops nothing and may open inside a yield point of a running sort.
  if (tafel_ == nullptr) {
    tafel_ =
        new TafelWindow(AlgorithmNumber(LB1->SelectedText().toStdString()), SeedFromClock(), this);
    tafel_->placeBeside(*this);
  }
  tafel_->setWindowState(tafel_->windowState() & ~Qt::WindowMinimized);
  tafel_->show();
  tafel_->raise();
  tafel_->activateWindow();
}

void Tfhaupt::M3Click() {
  // Not a command: like the slider it changes the pace and stops nothing.
  TrackBar1->setValue(TrackBar1->value() == 0 ? lastTempo_ : 0);
}

void Tfhaupt::M4Click() {
  // Not a command either: during a run it only lets the run on by one step.
  TrackBar1->setValue(0);
  if (!programState.stop) {
    runHost_->GrantStep();
    return;
  }
  // Where a click on "Sortieren" starts a run, this starts it at "Pause" with its first step.
  firstStepOfNextRun_ = true;
  D18Click();
  firstStepOfNextRun_ = false;
}

void Tfhaupt::M5Click() {
  // Not a command: it only changes what the screen shows of the run, never the run itself. After
  // the run there is nothing to go back through.
  if (programState.stop) return;
  TrackBar1->setValue(0);
  if (runHost_->StepBack()) runHost_->FlushNow();
}

void Tfhaupt::T3Change() {
  if (!programState.stop) {
    RequestStop();
    return;
  }
  programState.anzahl = UpDown1->Position();
  GenerateValues(RadioGroup1->ItemIndex());
  PB5Paint();
}

void Tfhaupt::PB5Paint() {
  // Before the window is first shown (the activation runs then), and while it is minimised, a
  // rebuild would never be seen: the paint that shows the window rebuilds the plot anyway.
  if (!PB5->IsOnScreen()) {
    PB5->update();
    return;
  }
  RebuildPlot(PB5->PaintCanvas(), plotTables_, PB5->width(), PB5->height(),
              runHost_->ShownValues());
  // A comparison shown at this moment stays on top.
  runHost_->Watching()->DrawOverlayAgain(PB5->PaintCanvas());
  PB5->Flush();
  PrepareRunTablesAfterFrame();
}

void Tfhaupt::D18Click() {
  if (!programState.stop) {
    RequestStop();
    return;
  }
  // A run nested in a stopped one stacks on all the runs around it, so quick double clicks
  // during a deep sort could nest runs until the stack overflows. A click that finds too little
  // room left for the deepest sort starts nothing.
  if (activeRuns_ > 0 && StackRoom() < kStackForARun) return;
  PerformRun();
  if (activeRuns_ == 0 && closeRequested_) close();
}

void Tfhaupt::Panel4Resize() {
  Panel1->move(PB5->x(), PB5->y() + PB5->height());
}

void Tfhaupt::FormActivate() {
  feld.assign(kFeldLength, 0);
  Randomize();
  LB1->setCurrentRow(0);
  T3Change();
  PB5Paint();
  LB1->setFocus();
}

void Tfhaupt::UpDown1Changing(bool& allowChange, int newPosition) {
  // The up-down takes its new position before the regeneration, so that the count shown is
  // the count generated.
  UpDown1->SetPosition(newPosition);
  T3Change();
  allowChange = true;
}

void Tfhaupt::FormCloseQuery(bool& canClose) {
  programState.stop = true;
  // The window stays until the active run has returned into the event loop; its algorithm and
  // the handlers inside its yield points still need the window and the value array.
  canClose = activeRuns_ == 0;
  if (!canClose) closeRequested_ = true;
}

void Tfhaupt::TrackBar1Change() {
  // Not a command: it changes the pace of a run as of its next step, and stops nothing.
  const int position = TrackBar1->value();
  Label10->SetCaption(QString::fromStdString(TempoText(position)));
  runHost_->SetRate(kTempoRates[position]);
  if (position != 0) lastTempo_ = position;
  M3->setText(position == 0 ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
  explanation_->Update();
}

void Tfhaupt::TempoKey(int direction) {
  // The slider keeps the position within its range.
  TrackBar1->setValue(TrackBar1->value() + direction);
}

void Tfhaupt::RequestStop() {
  programState.stop = true;
  D1->setText(QStringLiteral("Sortieren"));
}

void Tfhaupt::PerformRun() {
  ++activeRuns_;
  {
    RunScope scope(feld);
    D1->setText(QStringLiteral("Abbruch !"));
    const int32_t verfahren = AlgorithmNumber(LB1->SelectedText().toStdString());
    explanation_->RunStarts(verfahren);
    SortRun run(*runHost_, verfahren);
    if (std::exchange(firstStepOfNextRun_, false)) runHost_->GrantStep();
    Label8->SetCaption(QStringLiteral("0 s"));
    Label7->SetCaption(QStringLiteral("0"));
    Label6->SetCaption(QStringLiteral("0"));
    runHost_->StartRun();
    ShowResults(run.Perform());
  }
  D1->setText(QStringLiteral("Sortieren"));
  runHost_->FlushNow();
  --activeRuns_;
}

void Tfhaupt::ShowResults(const RunFigures& figures) {
  ShowFigures(figures.milliseconds, figures.vergleiche, figures.tauschungen);
}

void Tfhaupt::ShowFigures(uint32_t milliseconds, int64_t comparisons, int64_t moves) {
  const std::string separator = DecimalSeparator();
  Label8->SetCaption(QString::fromStdString(TimeText(milliseconds, separator)));
  Label7->SetCaption(QString::fromStdString(CountText(comparisons, separator)));
  Label6->SetCaption(QString::fromStdString(CountText(moves, separator)));
}
