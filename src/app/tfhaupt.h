// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <memory>

#include "plot/plot_tables.h"
#include "run/sort_run.h"
#include "run/tempo.h"

class Label;
class ListBox;
class PaintBox;
class Panel;
class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSlider;
class RadioGroup;
class MessreiheWindow;
class PlotExplanation;
class TafelWindow;
class UpDown;
class WindowRunHost;

// The main window with every control and all the command handlers. Each handler tests `stop`
// first, because each can also run inside a yield point of a running sort.
class Tfhaupt : public QMainWindow {
  Q_OBJECT
 public:
  explicit Tfhaupt(QWidget* parent = nullptr);
  ~Tfhaupt() override;

  QMenuBar* MM1;
  QAction* M1;
  QAction* M2;
  QAction* M3;
  QAction* M4;
  // "Zurück": during a run, the step before the one shown.
  QAction* M5;
  // "Tafel" (F9), named after its key, so that it takes no number of the items before it.
  QAction* M9;
  // Not in the menu: "+" and "-" anywhere in the window.
  QAction* TempoUp;
  QAction* TempoDown;
  Panel* Panel0;
  Panel* Panel2;
  Panel* Panel4;
  PaintBox* PB5;
  Panel* Panel3;
  Label* Label2;
  Label* Label3;
  Label* Label1;
  ListBox* LB1;
  QPushButton* D1;
  QPushButton* D2;
  QLineEdit* Edit1;
  UpDown* UpDown1;
  RadioGroup* RadioGroup1;
  Panel* Panel1;
  Label* Label4;
  Label* Label5;
  Label* Label6;
  Label* Label7;
  Label* Label8;
  Label* Label9;
  Label* Label10;
  QSlider* TrackBar1;

  void S7Click();
  void M2Click();
  void M3Click();
  void M4Click();
  void M5Click();
  void M9Click();
  void T3Change();
  void PB5Paint();
  void D18Click();
  void Panel4Resize();
  void FormActivate();
  void UpDown1Changing(bool& allowChange, int newPosition);
  void FormCloseQuery(bool& canClose);
  void TrackBar1Change();
  // "+" (1) and "-" (-1): the slider one position faster or slower.
  void TempoKey(int direction);

  // Runs still inside their algorithm, nested ones included; 0 when no run is active.
  int ActiveRuns() const { return activeRuns_; }
  // What the window's runs are hosted by; tests set its clock.
  WindowRunHost& RunHostOfPlot() { return *runHost_; }
  // The measuring series' window, or null before its first opening.
  MessreiheWindow* Messreihe() const { return messreihe_; }
  // What the plot explains of a watched run, with its menu items.
  PlotExplanation& Explanation() { return *explanation_; }
  // The Tafel, or null before its first opening.
  TafelWindow* Tafel() const { return tafel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  void BuildPanels();
  void BuildChoiceControls();
  void BuildResultLabels();
  void BuildTempoControls();
  void SetTabOrder();
  // The explanation over the plot and its menu items, at the end of the menu bar.
  void BuildExplanation();
  void Wire();
  void SizeAndCentre();
  // Keeps the client area under the menu bar at the designed size whatever the bar's height, as
  // far as the room on the screen allows.
  void FitClientArea();
  // The room the window's frame leaves it on its screen: the window is no larger.
  void FitIntoRoom(const QSize& room);
  // Keeps the tempo slider whole in a left panel shorter than designed, as far as the
  // arrangements can give up rows to it.
  void KeepTheTempoStripInView();

  // Once the frame being painted is on the screen: the offsets a run marks by, for the plot just
  // drawn, so that neither the first paint nor a regeneration waits for them and the next run
  // finds them ready.
  void PrepareRunTablesAfterFrame();
  // The stop request that every command makes while a run is active.
  void RequestStop();
  void PerformRun();
  void ShowResults(const RunFigures& figures);
  // The time and counts in the result labels, in the formats of the end figures.
  void ShowFigures(uint32_t milliseconds, int64_t comparisons, int64_t moves);

  // The plot's tables, shared by its full repaints and the marks of every run.
  PlotTables plotTables_;
  std::unique_ptr<WindowRunHost> runHost_;
  bool activated_ = false;
  bool firstFramePainted_ = false;
  bool runTablesDue_ = false;
  // Runs still inside their algorithm, nested ones included.
  int activeRuns_ = 0;
  // The largest size whose frame fits the available area of the window's screen.
  QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  // The rows the tempo strip has moved up into the arrangements' box.
  int tempoStripRaised_ = 0;
  // The slider's last position other than "Pause", where "Weiter" takes it back to.
  int lastTempo_ = kFullTempo;
  // A run that "Schritt" starts shows its first step; the grant is given once the run has been
  // made, as making it drops what a stopped run around it left in the player.
  bool firstStepOfNextRun_ = false;
  // A close that came while a run was active; it takes effect once the last run has returned.
  bool closeRequested_ = false;
  // Made at its first opening, so that the chart costs nothing at start-up; a child window, so
  // that it and its workers end with this window, before the application does.
  MessreiheWindow* messreihe_ = nullptr;
  PlotExplanation* explanation_ = nullptr;
  // Made at its first opening like the Messreihe, a child window.
  TafelWindow* tafel_ = nullptr;
};
