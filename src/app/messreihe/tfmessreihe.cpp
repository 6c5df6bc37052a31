// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/tfmessreihe.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/messreihe/series_chart.h"
#include "app/messreihe/series_runner.h"
#include "app/messreihe/series_table.h"
#include "app/utf8_text.h"
#include "data/arrangements.h"
#include "platform/pseudo_random.h"
#include "run/algorithm_table.h"

namespace {

// Lets the user choose algorithms, arrangement and measure, runs the series and shows its results
// as they arrive. A click on Messen leads through StartSeries to the runner, whose resultReady
// brings each result to ShowResult and whose finished leads to SeriesFinished. record_ holds the
// figures, and chart and table are drawn from it, so a result has to be added there first. A
// change of the measure redraws from the record without measuring again.
constexpr int kChoicesWidth = 230;

}  // namespace

// The order of the three steps matters: BuildResults needs the layout and the MeasureChoice made
// by BuildChoices, and Wire comes last, so that filling the combo boxes does not call ShowRecord
// before there is a chart. The runner has no parent; runner_ alone deletes it.
Tfmessreihe::Tfmessreihe(int32_t verfahren, int arrangement, QWidget* parent)
    : QWidget(parent, Qt::Window), runner_(std::make_unique<SeriesRunner>()) {
  setWindowTitle(QStringLiteral("Messreihe"));
  BuildChoices(verfahren, arrangement);
  BuildResults();
  Wire();
  resize(1100, 860);
}

Tfmessreihe::~Tfmessreihe() {
  // The workers are joined while every control is still there, and their last results reach
  // no one.
  runner_->disconnect(this);
  // The runner's destructor cancels a running series and waits for its threads.
  runner_.reset();
}

void Tfmessreihe::BuildChoices(int32_t verfahren, int arrangement) {
  auto* algorithms = new QGroupBox(QStringLiteral("Sortierverfahren"));
  auto* boxes = new QVBoxLayout(algorithms);
  for (const Algorithm& algorithm : kAlgorithms) {
    auto* box = new QCheckBox(FromUtf8(algorithm.caption));
    // If no algorithm has this number, no box is checked, and StartSeries does nothing until the
    // user checks one.
    box->setChecked(algorithm.number == verfahren);
    boxes->addWidget(box);
    // The boxes stand in the order of kAlgorithms; CheckedAlgorithms relies on it to match a box
    // with its number.
    Algorithms.push_back(box);
  }

  // The index of an entry is passed to the runner as the arrangement, so the entries have to keep
  // the order of kArrangementNames.
  Arrangement = new QComboBox;
  for (const std::string_view name : kArrangementNames)
    Arrangement->addItem(FromUtf8(name));
  Arrangement->setCurrentIndex(arrangement);
  // ShownMeasure casts the index straight to Measure, so kMeasureNames has to follow the order of
  // that enumeration.
  MeasureChoice = new QComboBox;
  for (const std::string_view name : kMeasureNames)
    MeasureChoice->addItem(FromUtf8(name));
  auto* arrangements = new QGroupBox(QStringLiteral("Vorsortierung"));
  (new QVBoxLayout(arrangements))->addWidget(Arrangement);
  auto* measures = new QGroupBox(QStringLiteral("Messgröße"));
  (new QVBoxLayout(measures))->addWidget(MeasureChoice);

  Messen = new QPushButton(QStringLiteral("Messen"));
  Progress = new QProgressBar;
  // An empty bar: with a range of 0 to 0, QProgressBar would show its busy animation instead.
  Progress->setRange(0, 1);
  Progress->setValue(0);

  auto* column = new QVBoxLayout;
  column->addWidget(algorithms);
  column->addWidget(arrangements);
  column->addWidget(measures);
  column->addWidget(Messen);
  column->addWidget(Progress);
  column->addStretch();
  auto* left = new QWidget;
  left->setLayout(column);
  left->setFixedWidth(kChoicesWidth);

  // Becomes the window's own layout, which BuildResults fetches through layout() to add the
  // right-hand side.
  auto* whole = new QHBoxLayout(this);
  whole->addWidget(left);
}

void Tfmessreihe::BuildResults() {
  Chart = new SeriesChart;
  Table = new SeriesTable;
  auto* results = new QSplitter(Qt::Vertical);
  results->addWidget(Chart);
  results->addWidget(Table);
  // Extra height goes to the chart; the table keeps its own.
  results->setStretchFactor(0, 1);
  results->setStretchFactor(1, 0);
  layout()->addWidget(results);
  ShowRecord();
}

void Tfmessreihe::Wire() {
  CloseAction = new QAction(this);
  CloseAction->setShortcut(QKeySequence(Qt::Key_Escape));
  // Works whichever control of the window has the focus. The shortcut takes effect only once
  // addAction has put the action on the window.
  CloseAction->setShortcutContext(Qt::WindowShortcut);
  addAction(CloseAction);
  connect(CloseAction, &QAction::triggered, this, &QWidget::close);
  CopyAction = new QAction(this);
  CopyAction->setShortcut(QKeySequence::Copy);
  CopyAction->setShortcutContext(Qt::WindowShortcut);
  addAction(CopyAction);
  connect(CopyAction, &QAction::triggered, this, &Tfmessreihe::CopyTable);

  connect(Messen, &QPushButton::clicked, this, &Tfmessreihe::MessenClick);
  connect(MeasureChoice, &QComboBox::currentIndexChanged, this, &Tfmessreihe::ShowRecord);
  connect(runner_.get(), &SeriesRunner::resultReady, this, &Tfmessreihe::ShowResult);
  connect(runner_.get(), &SeriesRunner::finished, this, &Tfmessreihe::SeriesFinished);
}

void Tfmessreihe::MessenClick() {
  // The runner decides, not the button's text. Cancel emits finished before it returns, and
  // SeriesFinished then resets the button.
  if (runner_->Running()) {
    runner_->Cancel();
    return;
  }
  StartSeries(SeedFromClock());
}

void Tfmessreihe::StartSeries(uint32_t seed) {
  std::vector<int32_t> algorithms = CheckedAlgorithms();
  // Returns before the Cancel below, so with no box checked a running series goes on undisturbed.
  if (algorithms.empty()) return;
  // Cancelled first, so that no result of the old series lands in the new one's record.
  runner_->Cancel();
  record_.Begin(algorithms);
  ShowRecord();
  runner_->Start(algorithms, Arrangement->currentIndex(), seed);
  // Planned counts the jobs of the new plan only after Start has made it.
  Progress->setRange(0, runner_->Planned());
  Progress->setValue(0);
  // Start leaves finished to the event loop, even for an empty plan, so SeriesFinished cannot run
  // before this text is set.
  Messen->setText(QStringLiteral("Abbrechen"));
}

void Tfmessreihe::CopyTable() {
  QGuiApplication::clipboard()->setText(Table->TabSeparatedText());
}

void Tfmessreihe::closeEvent(QCloseEvent* event) {
  // A series nobody sees would only take the processor from the main window's runs.
  runner_->Cancel();
  QWidget::closeEvent(event);
}

std::vector<int32_t> Tfmessreihe::CheckedAlgorithms() const {
  std::vector<int32_t> checked;
  // The result follows the order of the list, not the order of the clicks.
  for (size_t row = 0; row < kAlgorithms.size(); ++row)
    if (Algorithms[row]->isChecked()) checked.push_back(kAlgorithms[row].number);
  return checked;
}

Measure Tfmessreihe::ShownMeasure() const {
  return static_cast<Measure>(MeasureChoice->currentIndex());
}

void Tfmessreihe::ShowResult(const SeriesResult& result) {
  // Comes first, as chart and table read the new figures from the record.
  record_.Add(result.job, result.figures);
  Chart->ShowLine(record_, result.job.verfahren, ShownMeasure());
  Table->ShowCell(record_, result.job.verfahren, result.job.count, ShownMeasure());
  // The runner counts a result before it emits it, so this one is already included.
  Progress->setValue(runner_->Done());
}

void Tfmessreihe::ShowRecord() {
  Chart->Show(record_, ShownMeasure());
  Table->Show(record_, ShownMeasure());
}

void Tfmessreihe::SeriesFinished() {
  Messen->setText(QStringLiteral("Messen"));
  // After a cancelled series the bar stays where it stopped, e.g. at 12 of 40 planned jobs, until
  // the next start sets it back to 0.
  Progress->setValue(runner_->Done());
}
