// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tafel/tafel_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/tafel/bars_view.h"
#include "app/tafel/board_values.h"
#include "app/tafel/event_names.h"
#include "app/utf8_text.h"
#include "run/algorithm_table.h"
#include "run/pseudo_code.h"
#include "run/step_caption.h"
#include "run/tempo.h"

namespace {

// The shape and count the Tafel starts with, and its tempo: three steps a second.
constexpr int32_t kFirstCount = 12;
// Builds the window and plays a recorded sort in it. Typed or drawn values go through setValues to
// record, which makes a BoardRun and a Board on it; moves through the run then go through goTo,
// which sets the Board and lets showStep refresh labels, slider, code line and bars. The bars
// point at the run and the board, and the board refers to the run, so they are let go in that
// order: bars, board, run. While playing, a timer calls playOn, which works out the step due from
// the clock instead of counting ticks.
constexpr int kFirstTempo = 2;
// The tempi it offers: the main window's, from one step a second to a million.
constexpr int kSlowestTempo = 1;
// A tempo is an index into kTempoRates, which gives steps per second; kFullTempo itself is not
// offered here.
constexpr int kFastestTempo = kFullTempo - 1;
// How often a playing run looks at its clock.
constexpr int kFrameMs = 20;

// Expects a font sized in points: Qt reports -1 as the point size of one set in pixels.
QFont Larger(QFont font, double factor) {
  font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

QString Figure(int64_t value) {
  return QString::number(value);
}

// A line of pseudo-code as the head of a call: "QuickSort(l, r)" without its indent.
QString CallText(const PseudoCode& code, const Call& call) {
  QString head = FromUtf8(code.Line(call.line)).trimmed();
  if (head.isEmpty()) head = QStringLiteral("Aufruf");
  // A call on positions 3 to 7 with the figure 2 ends in "  [3..7]  (2)"; without a figure the
  // last part is left out.
  QString text = head + QStringLiteral("  [%1..%2]").arg(call.range.first).arg(call.range.last);
  if (call.figure != Step::kNone) text += QStringLiteral("  (%1)").arg(call.figure);
  return text;
}

}  // namespace

// The order matters: the three build functions create the widgets that record and showStep write
// to, and drawNewValues at the end makes the first run. Before that, run_ and board_ are empty and
// goTo must not be called.
TafelWindow::TafelWindow(int32_t verfahren, uint32_t seed, QWidget* parent)
    : QWidget(parent, Qt::Window), random_(seed), tempo_(kFirstTempo) {
  setWindowTitle(QStringLiteral("Tafel"));
  steadyClock_.start();
  // Playing reads the time only through this callable, in milliseconds.
  clock = [this] { return steadyClock_.elapsed(); };
  // Set before the children are built, since buildBoard derives the code and caption fonts from
  // it; the caption ends up at 1.25 * 1.15, about 1.44 times the default size.
  setFont(Larger(font(), 1.25));
  auto* column = new QVBoxLayout(this);
  buildValueChoices(*column);
  buildBoard(*column);
  buildTimeline(*column);
  buildKeys();

  // An unknown number makes find_if return the end, whose index is the table's size; the remainder
  // turns that into 0, the first algorithm.
  algorithmChoice_->setCurrentIndex(
      static_cast<int>(std::find_if(kAlgorithms.begin(), kAlgorithms.end(),
                                    [&](const Algorithm& a) { return a.number == verfahren; }) -
                       kAlgorithms.begin()) %
      static_cast<int>(kAlgorithms.size()));
  // Connected only after the index is set, because record would otherwise run before there are any
  // values.
  connect(algorithmChoice_, &QComboBox::currentIndexChanged, this, [this] { record(); });
  drawNewValues();
  // The keys go to the board at first, where "+" and "-" change the tempo, not the values.
  bars_->setFocus();
  resize(1200, 800);
}

TafelWindow::~TafelWindow() {
  // The bars are deleted with the window's children, after the run and board they show.
  bars_->showBoard(nullptr, nullptr);
}

// The signals are connected at the end, after the boxes have been filled and the count set.
// Filling them would otherwise call drawNewValues while the board and the timeline do not exist
// yet.
void TafelWindow::buildValueChoices(QVBoxLayout& column) {
  auto* row = new QHBoxLayout;
  // Alt+W goes to the field; the keys of the timeline work everywhere else too.
  auto* valuesLabel = new QLabel(QStringLiteral("&Werte:"));
  row->addWidget(valuesLabel);
  valuesField_ = new QLineEdit;
  valuesLabel->setBuddy(valuesField_);
  valuesField_->setObjectName(QStringLiteral("valuesField"));
  valuesField_->setPlaceholderText(QStringLiteral("5, 3, 8, 3, 1"));
  row->addWidget(valuesField_, 3);
  takeButton_ = new QPushButton(QStringLiteral("Übernehmen"));
  row->addWidget(takeButton_);
  valuesError_ = new QLabel;
  valuesError_->setObjectName(QStringLiteral("valuesError"));
  valuesError_->setStyleSheet(QStringLiteral("color: #b00000"));
  valuesError_->setWordWrap(true);
  row->addWidget(valuesError_, 2);
  column.addLayout(row);

  auto* shapes = new QHBoxLayout;
  shapes->addWidget(new QLabel(QStringLiteral("Form:")));
  shapeChoice_ = new QComboBox;
  for (const std::string_view name : kBoardShapeNames)
    shapeChoice_->addItem(FromUtf8(name));
  shapes->addWidget(shapeChoice_);
  shapes->addWidget(new QLabel(QStringLiteral("Anzahl:")));
  countChoice_ = new QSpinBox;
  countChoice_->setRange(kFewestBoardValues, kMostBoardValues);
  countChoice_->setValue(kFirstCount);
  shapes->addWidget(countChoice_);
  newValuesButton_ = new QPushButton(QStringLiteral("Neue Werte"));
  shapes->addWidget(newValuesButton_);
  shapes->addStretch();
  column.addLayout(shapes);

  auto* algorithms = new QHBoxLayout;
  algorithms->addWidget(new QLabel(QStringLiteral("Sortierverfahren:")));
  algorithmChoice_ = new QComboBox;
  // The algorithm's number travels as the item's data, and record reads it back from there, so the
  // order of the table does not matter.
  for (const Algorithm& algorithm : kAlgorithms)
    algorithmChoice_->addItem(FromUtf8(algorithm.caption), algorithm.number);
  algorithms->addWidget(algorithmChoice_);
  algorithms->addStretch();
  column.addLayout(algorithms);

  connect(takeButton_, &QPushButton::clicked, this, &TafelWindow::takeTypedValues);
  connect(valuesField_, &QLineEdit::returnPressed, this, &TafelWindow::takeTypedValues);
  connect(newValuesButton_, &QPushButton::clicked, this, &TafelWindow::drawNewValues);
  // A change of shape or count draws at once and replaces a typed list too; the button draws again
  // with the same settings.
  connect(shapeChoice_, &QComboBox::currentIndexChanged, this, &TafelWindow::drawNewValues);
  connect(countChoice_, &QSpinBox::valueChanged, this, &TafelWindow::drawNewValues);
}

void TafelWindow::buildBoard(QVBoxLayout& column) {
  bars_ = new BarsView;
  // Lets a click on the bars take the focus out of the values field, so that "+" and "-" reach the
  // tempo again.
  bars_->setFocusPolicy(Qt::StrongFocus);

  codeList_ = new QListWidget;
  codeList_->setObjectName(QStringLiteral("codeList"));
  codeList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The highlighted row shows the line of the current step, so the list is kept from taking the
  // keyboard and moving it with the arrow keys.
  codeList_->setFocusPolicy(Qt::NoFocus);
  QFont code(QStringLiteral("monospace"));
  // If no font of that name exists, the hint makes Qt look for another fixed-width one; the
  // indents of the code and of the call chain depend on it.
  code.setStyleHint(QFont::TypeWriter);
  code.setPointSizeF(font().pointSizeF());
  codeList_->setFont(code);
  codeList_->setStyleSheet(
      QStringLiteral("QListWidget::item:selected { background: #ffe08a; color: black; }"));
  variablesLabel_ = new QLabel;
  variablesLabel_->setObjectName(QStringLiteral("variablesLabel"));
  variablesLabel_->setWordWrap(true);
  callsLabel_ = new QLabel;
  callsLabel_->setObjectName(QStringLiteral("callsLabel"));
  callsLabel_->setFont(code);
  callsLabel_->setWordWrap(true);
  auto* codeColumn = new QVBoxLayout;
  codeColumn->setContentsMargins(0, 0, 0, 0);
  codeColumn->addWidget(codeList_, 1);
  codeColumn->addWidget(variablesLabel_);
  codeColumn->addWidget(callsLabel_);
  auto* codeArea = new QWidget;
  codeArea->setLayout(codeColumn);
  codeArea->setMinimumWidth(380);

  auto* split = new QSplitter(Qt::Horizontal);
  split->addWidget(bars_);
  split->addWidget(codeArea);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  // The same 3 to 2 ratio as the stretch factors, adding up to the window's first width of 1200.
  split->setSizes({720, 480});
  column.addWidget(split, 1);

  auto* legend = new QLabel(BarsView::legend());
  legend->setTextFormat(Qt::RichText);
  legend->setWordWrap(true);
  column.addWidget(legend);

  phaseLabel_ = new QLabel;
  phaseLabel_->setObjectName(QStringLiteral("phaseLabel"));
  captionLabel_ = new QLabel;
  captionLabel_->setObjectName(QStringLiteral("captionLabel"));
  captionLabel_->setFont(Larger(font(), 1.15));
  captionLabel_->setWordWrap(true);
  column.addWidget(phaseLabel_);
  column.addWidget(captionLabel_);
}

void TafelWindow::buildTimeline(QVBoxLayout& column) {
  auto* row = new QHBoxLayout;
  auto* first = new QPushButton(QStringLiteral("|◀"));
  auto* back = new QPushButton(QStringLiteral("◀"));
  playButton_ = new QPushButton(QStringLiteral("Abspielen"));
  auto* forward = new QPushButton(QStringLiteral("▶"));
  auto* last = new QPushButton(QStringLiteral("▶|"));
  for (QPushButton* button : {first, back, playButton_, forward, last}) {
    // A click leaves the focus where it was, so the space bar does not press the button again
    // afterwards.
    button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(button);
  }
  stepLabel_ = new QLabel;
  stepLabel_->setObjectName(QStringLiteral("stepLabel"));
  row->addWidget(stepLabel_);
  stepSlider_ = new QSlider(Qt::Horizontal);
  stepSlider_->setObjectName(QStringLiteral("stepSlider"));
  stepSlider_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(stepSlider_, 1);
  tempoLabel_ = new QLabel;
  row->addWidget(tempoLabel_);
  column.addLayout(row);

  auto* figures = new QHBoxLayout;
  comparisonsLabel_ = new QLabel;
  comparisonsLabel_->setObjectName(QStringLiteral("comparisonsLabel"));
  movesLabel_ = new QLabel;
  movesLabel_->setObjectName(QStringLiteral("movesLabel"));
  figures->addWidget(comparisonsLabel_);
  figures->addSpacing(24);
  figures->addWidget(movesLabel_);
  figures->addStretch();
  column.addLayout(figures);

  auto* haltRow = new QHBoxLayout;
  haltRow->addWidget(new QLabel(QStringLiteral("Halt bei:")));
  haltArea_ = new QWidget;
  // Empty for now; rebuildHaltBoxes fills this layout anew for each run.
  auto* halts = new QHBoxLayout(haltArea_);
  halts->setContentsMargins(0, 0, 0, 0);
  haltRow->addWidget(haltArea_);
  haltRow->addStretch();
  column.addLayout(haltRow);

  playTimer_ = new QTimer(this);
  // The interval sets only how often the display is refreshed, not the speed: playOn takes that
  // from the clock.
  playTimer_->setInterval(kFrameMs);
  connect(playTimer_, &QTimer::timeout, this, &TafelWindow::playOn);
  connect(first, &QPushButton::clicked, this, [this] { goTo(0); });
  connect(back, &QPushButton::clicked, this, &TafelWindow::stepBack);
  connect(playButton_, &QPushButton::clicked, this, &TafelWindow::togglePlaying);
  connect(forward, &QPushButton::clicked, this, &TafelWindow::stepForward);
  connect(last, &QPushButton::clicked, this, [this] { goTo(run_->StepCount()); });
  // Answers moves of the slider by the user; showStep blocks the signal when it sets the slider
  // itself. stopPlaying may first put the slider back on the old step, but `step` is a copy, so
  // goTo still reaches the place asked for.
  connect(stepSlider_, &QSlider::valueChanged, this, [this](int step) {
    if (step == board_->At()) return;
    stopPlaying();
    goTo(step);
  });
}

// The action belongs to the window and works wherever the focus is inside it, though a text field
// may claim a key it can type first. `repeats` is for keys that make sense held down, such as
// single steps and tempo; a held F6 would otherwise flip between playing and pausing.
QAction* TafelWindow::addKey(const QList<QKeySequence>& keys, bool repeats) {
  auto* action = new QAction(this);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setAutoRepeat(repeats);
  addAction(action);
  return action;
}

void TafelWindow::buildKeys() {
  // F7 and F8 as in the main window, Page Down and Page Up as a presentation remote sends them.
  connect(addKey({Qt::Key_F7, Qt::Key_PageDown}, true), &QAction::triggered, this, [this] {
    stopPlaying();
    stepForward();
  });
  connect(addKey({Qt::Key_F8, Qt::Key_PageUp}, true), &QAction::triggered, this, [this] {
    stopPlaying();
    stepBack();
  });
  connect(addKey({QKeySequence(Qt::CTRL | Qt::Key_Home)}, false), &QAction::triggered, this,
          [this] {
            stopPlaying();
            goTo(0);
          });
  connect(addKey({QKeySequence(Qt::CTRL | Qt::Key_End)}, false), &QAction::triggered, this, [this] {
    stopPlaying();
    goTo(run_->StepCount());
  });
  connect(addKey({Qt::Key_F6}, false), &QAction::triggered, this, &TafelWindow::togglePlaying);
  connect(addKey({Qt::Key_Plus}, true), &QAction::triggered, this, [this] { changeTempo(+1); });
  connect(addKey({Qt::Key_Minus}, true), &QAction::triggered, this, [this] { changeTempo(-1); });
  connect(addKey({Qt::Key_Escape}, false), &QAction::triggered, this, &QWidget::close);
}

// Tries the right side of `main`, then the left, and overlaps only when neither is wide enough.
// With a screen 1920 wide and `main` covering 0 to 599, the right side has 1320 left, so a window
// 1200 wide goes to x = 600.
void TafelWindow::placeBeside(const QWidget& main) {
  const QScreen* screen = main.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QRect beside = main.frameGeometry();
  // Cut to the screen's free area first, so that the sums below cannot push the window past its
  // left or top edge.
  QSize size = this->size().boundedTo(available.size());
  const int right = available.right() - beside.right();
  const int left = beside.left() - available.left();
  int x = available.left();
  if (right >= size.width()) {
    // QRect::right() is the last column inside the rectangle, hence the 1 added here and in the
    // sums below.
    x = beside.right() + 1;
  } else if (left >= size.width()) {
    x = beside.left() - size.width();
  } else {
    // No room beside it: the wider side, as far from the main window as the screen allows.
    x = right >= left ? available.right() - size.width() + 1 : available.left();
  }
  // Aligned with the top of `main`, but moved up if the window would reach below the screen. The
  // inner max keeps the upper bound from falling under the lower one, which std::clamp requires.
  const int y = std::clamp(beside.top(), available.top(),
                           std::max(available.top(), available.bottom() - size.height() + 1));
  resize(size);
  move(x, y);
}

// A bad list changes nothing but the error text: the old run stays on the board and the typed text
// stays in the field to be corrected.
void TafelWindow::takeTypedValues() {
  const ValueListReading reading = ReadValueList(valuesField_->text().toStdString());
  if (!reading.Good()) {
    valuesError_->setText(QString::fromStdString(reading.error));
    return;
  }
  valuesError_->clear();
  // The count shown is the list's, without drawing new values for it.
  countChoice_->blockSignals(true);
  countChoice_->setValue(static_cast<int>(reading.values.size()));
  countChoice_->blockSignals(false);
  setValues(reading.values);
}

void TafelWindow::drawNewValues() {
  valuesError_->clear();
  // The index in the box is taken as the shape's number, so the box must keep the order of
  // kBoardShapeNames. random_ moves on with what is drawn, so drawing a random shape again gives
  // other values.
  setValues(ShapedValues(shapeChoice_->currentIndex(), countChoice_->value(), random_));
}

void TafelWindow::setValues(const std::vector<int32_t>& values) {
  values_ = values;
  // Rewrites the field in the standard form, so "5;3 8" becomes "5, 3, 8". Setting the text does
  // not emit returnPressed, so this does not lead back to takeTypedValues.
  valuesField_->setText(QString::fromStdString(ValueListText(values_)));
  record();
}

void TafelWindow::record() {
  // Must come first: when a run is playing, stopPlaying calls showStep, which still needs the old
  // run and board. On the very first call nothing plays, so it returns before touching either.
  stopPlaying();
  const int32_t verfahren = algorithmChoice_->currentData().toInt();
  // The board goes before the run it shows.
  bars_->showBoard(nullptr, nullptr);
  board_.reset();
  run_ = std::make_unique<BoardRun>(verfahren, values_);
  board_ = std::make_unique<Board>(*run_);
  bars_->showBoard(run_.get(), board_.get());
  // A shorter run can force the slider to a lower value, and the signal for that would move the
  // new board.
  stepSlider_->blockSignals(true);
  stepSlider_->setRange(0, static_cast<int>(run_->StepCount()));
  stepSlider_->blockSignals(false);
  rebuildHaltBoxes();
  // The code list must be filled before showStep, which marks a row in it.
  showCode();
  showStep();
}

void TafelWindow::rebuildHaltBoxes() {
  // An event checked stays checked for the next run that tells it.
  std::vector<int> checked;
  for (QCheckBox* box : haltBoxes_) {
    // Only the boxes of the run just left are asked, so a check does not outlast a run that lacks
    // its event.
    if (box->isChecked()) checked.push_back(box->property("event").toInt());
    // Deleting a widget also takes it out of its parent and layout; the pointers left behind are
    // cleared after the loop, before new boxes are added.
    delete box;
  }
  haltBoxes_.clear();
  for (const Event event : run_->EventsTold()) {
    auto* box = new QCheckBox(FromUtf8(EventName(event)));
    box->setFocusPolicy(Qt::NoFocus);
    // The event's number is stored in the box itself, for the collection above and for haltsAt.
    box->setProperty("event", static_cast<int>(event));
    box->setChecked(std::find(checked.begin(), checked.end(), static_cast<int>(event)) !=
                    checked.end());
    haltArea_->layout()->addWidget(box);
    haltBoxes_.push_back(box);
  }
}

void TafelWindow::showCode() {
  codeList_->clear();
  const PseudoCode code = PseudoCodeOf(run_->Verfahren());
  // Row k shows line k + 1, which is why showStep selects the row `line - 1`. The number is padded
  // to two places so that the code stays aligned.
  for (size_t k = 0; k < code.lines.size(); ++k)
    codeList_->addItem(QStringLiteral("%1  ").arg(k + 1, 2) + FromUtf8(code.lines[k]));
}

// Does not stop playing, because playOn itself moves the board through it.
void TafelWindow::goTo(int64_t step) {
  board_->GoTo(step);
  showStep();
}

void TafelWindow::stepForward() {
  goTo(board_->At() + 1);
}

void TafelWindow::stepBack() {
  // Without this the next tick would take the board forward again to the step due.
  stopPlaying();
  goTo(board_->At() - 1);
}

// Reads everything from run_, board_, tempo_ and the timer and changes none of them, so it can be
// called after any change once record has made a run.
void TafelWindow::showStep() {
  const int64_t at = board_->At();
  stepLabel_->setText(QStringLiteral("Schritt %1 von %2").arg(at).arg(run_->StepCount()));
  // Otherwise setting the slider would count as a move by the user and stop the playing.
  stepSlider_->blockSignals(true);
  stepSlider_->setValue(static_cast<int>(at));
  stepSlider_->blockSignals(false);
  const Counts counts = board_->CountsShown();
  comparisonsLabel_->setText(QStringLiteral("Vergleiche: ") + Figure(counts.vergleiche));
  movesLabel_->setText(QStringLiteral("Tauschungen: ") + Figure(counts.tauschungen));
  tempoLabel_->setText(QStringLiteral("Tempo: ") + QString::fromStdString(TempoText(tempo_)));
  playButton_->setText(playing() ? QStringLiteral("Pause") : QStringLiteral("Abspielen"));

  const Step* step = board_->LastOperation();
  captionLabel_->setText(
      step != nullptr ? QString::fromStdString(StepCaption(*step, board_->Values(), run_->Count()))
                      : QStringLiteral("Anfang: noch kein Schritt"));
  phaseLabel_->setText(QString::fromStdString(PhaseCaption(board_->Known())));

  const uint16_t line = board_->Line();
  if (line >= 1 && line <= codeList_->count()) {
    codeList_->setCurrentRow(line - 1);
  } else {
    codeList_->setCurrentRow(-1);
    // The current row and the selection are separate in Qt, and the highlight follows the
    // selection.
    codeList_->clearSelection();
  }

  const PseudoCode code = PseudoCodeOf(run_->Verfahren());
  QStringList variables;
  // Stops at the shorter of the two: the names the code gives and the slots the insight has.
  for (size_t k = 0; k < code.variables.size() && k < InsightFigures::kVariables; ++k) {
    const int32_t value = board_->Known().variables[k];
    // Non-breaking, so that a name and its value stay on one line.
    variables << FromUtf8(code.variables[k]) + QStringLiteral("\u00a0=\u00a0") +
                     (value == Step::kNone ? QStringLiteral("–") : QString::number(value));
  }
  variablesLabel_->setText(variables.join(QStringLiteral("    ")));
  QStringList calls;
  const std::vector<Call>& chain = board_->Known().calls;
  for (size_t k = 0; k < chain.size(); ++k)
    calls << QString(static_cast<qsizetype>(2 * k), QLatin1Char(' ')) + CallText(code, chain[k]);
  callsLabel_->setText(calls.join(QLatin1Char('\n')));
  // Only asks for a repaint, which Qt does later; several calls before then are drawn once.
  bars_->update();
}

// The timer is the only record of whether a run plays, so there is no flag to keep in step with
// it.
bool TafelWindow::playing() const {
  return playTimer_->isActive();
}

void TafelWindow::togglePlaying() {
  if (playing()) {
    stopPlaying();
    return;
  }
  // Starting at the end plays the run again from its beginning.
  if (board_->At() >= run_->StepCount()) goTo(0);
  // This step and time are the base from which playOn counts, so they must be set before the first
  // tick.
  playedFrom_ = board_->At();
  playedSince_ = clock();
  playTimer_->start();
  // Needed even though the step is the same: the button's text depends on the timer, which has
  // just started.
  showStep();
}

// Does nothing when no run plays, so callers need not ask first. The timer stops before showStep,
// which then labels the button for playing again.
void TafelWindow::stopPlaying() {
  if (!playing()) return;
  playTimer_->stop();
  showStep();
}

void TafelWindow::changeTempo(int by) {
  tempo_ = std::clamp(tempo_ + by, kSlowestTempo, kFastestTempo);
  // The new tempo counts from the step shown now.
  playedFrom_ = board_->At();
  // Without a new base, the time already played would be counted at the new rate: after 10
  // seconds, going from 3 to 10 steps a second would jump from step 30 to 100.
  playedSince_ = clock();
  showStep();
}

void TafelWindow::playOn() {
  if (!playing()) return;
  // From step 5 at 3 steps a second, 700 ms give 5 + 2100 / 1000 = 7. The division drops the
  // fraction, but as each tick counts from the same base, the loss does not add up and a late tick
  // catches up.
  const int64_t due =
      playedFrom_ + (clock() - playedSince_) * kTempoRates[static_cast<size_t>(tempo_)] / 1000;
  const int64_t until = std::min(due, run_->StepCount());
  int64_t step = board_->At();
  // Looks at every step passed over, though only the last is shown, so a fast tempo cannot skip a
  // halt. It begins after the step shown, so playing on from a halt does not stop there again.
  while (step < until) {
    ++step;
    if (haltsAt(step)) {
      goTo(step);
      stopPlaying();
      return;
    }
  }
  goTo(step);
  if (step >= run_->StepCount()) stopPlaying();
}

// Reads the boxes as they are now, so one checked while a run plays counts from the next tick on.
bool TafelWindow::haltsAt(int64_t step) const {
  for (const QCheckBox* box : haltBoxes_)
    if (box->isChecked() && run_->Tells(step, static_cast<Event>(box->property("event").toInt())))
      return true;
  return false;
}
