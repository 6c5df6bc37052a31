// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/tafel/board_run.h"
#include "platform/pseudo_random.h"

class BarsView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QVBoxLayout;

// The Tafel: a handful of values sorted as numbered bars beside the algorithm's pseudo-code, for
// the front of a classroom. The whole run is recorded first (on a run state and values of its
// own, so the main window's values, figures and runs go on untouched), then shown step by step,
// forwards and back, or played on a timer of the event loop. Reads and writes no files.
class TafelWindow : public QWidget {
  Q_OBJECT
 public:
  // Starts with algorithm `verfahren` on values of the first shape, drawn from a generator of the
  // Tafel's own seeded with `seed`.
  TafelWindow(int32_t verfahren, uint32_t seed, QWidget* parent);
  ~TafelWindow() override;

  // Places the window within the screen's available area, beside `main` where there is room.
  void placeBeside(const QWidget& main);

  const BoardRun& boardRun() const { return *run_; }
  const Board& board() const { return *board_; }
  bool playing() const;
  // The tempo's position among kTempoRates.
  int tempo() const { return tempo_; }

  QLineEdit* valuesField() const { return valuesField_; }
  QLabel* valuesError() const { return valuesError_; }
  QComboBox* shapeChoice() const { return shapeChoice_; }
  QSpinBox* countChoice() const { return countChoice_; }
  QPushButton* newValuesButton() const { return newValuesButton_; }
  QComboBox* algorithmChoice() const { return algorithmChoice_; }
  BarsView* bars() const { return bars_; }
  QListWidget* codeList() const { return codeList_; }
  QLabel* variablesLabel() const { return variablesLabel_; }
  QLabel* callsLabel() const { return callsLabel_; }
  QLabel* captionLabel() const { return captionLabel_; }
  QLabel* phaseLabel() const { return phaseLabel_; }
  QLabel* stepLabel() const { return stepLabel_; }
  QSlider* stepSlider() const { return stepSlider_; }
  QLabel* comparisonsLabel() const { return comparisonsLabel_; }
  QLabel* movesLabel() const { return movesLabel_; }
  // "Halt bei": one box per event the run tells, in the order of Event.
  const std::vector<QCheckBox*>& haltBoxes() const { return haltBoxes_; }

 public slots:
  // The values typed in the field, if they are a good list; otherwise only the message.
  void takeTypedValues();
  // New values of the chosen shape and count.
  void drawNewValues();
  void goTo(int64_t step);
  void stepForward();
  void stepBack();
  void togglePlaying();
  void changeTempo(int by);
  // Shows the steps due by now at the tempo, up to a halt or the end: the play timer's tick.
  void playOn();

 public:
  // The milliseconds the player goes by, a steady clock unless a test sets its own.
  std::function<int64_t()> clock;

 private:
  void buildValueChoices(QVBoxLayout& column);
  void buildBoard(QVBoxLayout& column);
  void buildTimeline(QVBoxLayout& column);
  void buildKeys();
  QAction* addKey(const QList<QKeySequence>& keys, bool repeats);

  void setValues(const std::vector<int32_t>& values);
  // Records the chosen algorithm on the values and shows its first step.
  void record();
  void rebuildHaltBoxes();
  void showCode();
  void showStep();
  void stopPlaying();
  bool haltsAt(int64_t step) const;

  PseudoRandom random_;
  std::vector<int32_t> values_;
  std::unique_ptr<BoardRun> run_;
  std::unique_ptr<Board> board_;
  int tempo_;

  QTimer* playTimer_ = nullptr;
  QElapsedTimer steadyClock_;
  // Since when, and from which step, the run plays.
  int64_t playedSince_ = 0;
  int64_t playedFrom_ = 0;

  QLineEdit* valuesField_ = nullptr;
  QPushButton* takeButton_ = nullptr;
  QLabel* valuesError_ = nullptr;
  QComboBox* shapeChoice_ = nullptr;
  QSpinBox* countChoice_ = nullptr;
  QPushButton* newValuesButton_ = nullptr;
  QComboBox* algorithmChoice_ = nullptr;
  BarsView* bars_ = nullptr;
  QListWidget* codeList_ = nullptr;
  QLabel* variablesLabel_ = nullptr;
  QLabel* callsLabel_ = nullptr;
  QLabel* captionLabel_ = nullptr;
  QLabel* phaseLabel_ = nullptr;
  QLabel* stepLabel_ = nullptr;
  QSlider* stepSlider_ = nullptr;
  QPushButton* playButton_ = nullptr;
  QLabel* tempoLabel_ = nullptr;
  QLabel* comparisonsLabel_ = nullptr;
  QLabel* movesLabel_ = nullptr;
  QWidget* haltArea_ = nullptr;
  std::vector<QCheckBox*> haltBoxes_;
};
