// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messreihe/messreihe_window.h"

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

#include "app/messreihe/chart_content.h"
#include "app/messreihe/chart_module.h"
#include "app/messreihe/missing_chart.h"
#include "app/messreihe/series_runner.h"
#include "app/messreihe/series_table.h"
#include "app/utf8_text.h"
#include "data/arrangements.h"
#include "platform/pseudo_random.h"
#include "run/algorithm_table.h"

namespace {

// Builds the measuring window and carries a series from the user's choices to the figures on show.
// startSeries empties the record for the checked algorithms and starts the runner; each result
// then comes back through showResult, which stores it and redraws that algorithm's line and
// column. The record is the one source for chart and table, so a change of measure or view only
// redraws from it and measures nothing again.
constexpr int kChoicesWidth = 230;

}  // namespace

// The order counts: buildResults needs the layout and the choices made by buildChoices, and wire
// comes last so that filling the combo boxes does not call showRecord before chart and table
// exist.
MessreiheWindow::MessreiheWindow(int32_t verfahren, int arrangement, QWidget* parent)
    : QWidget(parent, Qt::Window), runner_(std::make_unique<SeriesRunner>()) {
  setWindowTitle(QStringLiteral("Messreihe"));
  buildChoices(verfahren, arrangement);
  buildResults();
  wire();
  resize(1100, 860);
}

MessreiheWindow::~MessreiheWindow() {
  // The workers are joined while every control is still there, and their last results reach
  // no one.
  runner_->disconnect(this);
  runner_.reset();
}

void MessreiheWindow::buildChoices(int32_t verfahren, int arrangement) {
  auto* algorithms = new QGroupBox(QStringLiteral("Sortierverfahren"));
  auto* boxes = new QVBoxLayout(algorithms);
  for (const Algorithm& algorithm : kAlgorithms) {
    auto* box = new QCheckBox(FromUtf8(algorithm.caption));
    box->setChecked(algorithm.number == verfahren);
    boxes->addWidget(box);
    // Kept in the order of kAlgorithms, since checkedAlgorithms pairs box and algorithm by index.
    algorithmBoxes_.push_back(box);
  }

  arrangementChoice_ = new QComboBox;
  arrangementChoice_->setObjectName(QStringLiteral("arrangementChoice"));
  for (const std::string_view name : kArrangementNames)
    arrangementChoice_->addItem(FromUtf8(name));
  arrangementChoice_->setCurrentIndex(arrangement);
  // The entries must stand in the order of the enumerators of Measure, because shownMeasure casts
  // the index; the same holds for viewChoice_ and SeriesView.
  measureChoice_ = new QComboBox;
  measureChoice_->setObjectName(QStringLiteral("measureChoice"));
  for (const std::string_view name : kMeasureNames)
    measureChoice_->addItem(FromUtf8(name));
  auto* arrangements = new QGroupBox(QStringLiteral("Vorsortierung"));
  (new QVBoxLayout(arrangements))->addWidget(arrangementChoice_);
  auto* measures = new QGroupBox(QStringLiteral("Messgröße"));
  (new QVBoxLayout(measures))->addWidget(measureChoice_);
  viewChoice_ = new QComboBox;
  viewChoice_->setObjectName(QStringLiteral("viewChoice"));
  for (const std::string_view name : kViewNames)
    viewChoice_->addItem(FromUtf8(name));
  auto* views = new QGroupBox(QStringLiteral("Darstellung"));
  (new QVBoxLayout(views))->addWidget(viewChoice_);

  measureButton_ = new QPushButton(QStringLiteral("Messen"));
  measureButton_->setObjectName(QStringLiteral("measureButton"));
  copyPictureButton_ = new QPushButton(QStringLiteral("Bild kopieren"));
  copyPictureButton_->setObjectName(QStringLiteral("copyPictureButton"));
  progressBar_ = new QProgressBar;
  progressBar_->setObjectName(QStringLiteral("progressBar"));
  // An empty bar until the first series: a range of 0 to 0 would show the moving busy display
  // instead.
  progressBar_->setRange(0, 1);
  progressBar_->setValue(0);

  auto* column = new QVBoxLayout;
  column->addWidget(algorithms);
  column->addWidget(arrangements);
  column->addWidget(measures);
  column->addWidget(views);
  column->addWidget(measureButton_);
  column->addWidget(copyPictureButton_);
  column->addWidget(progressBar_);
  column->addStretch();
  auto* left = new QWidget;
  left->setLayout(column);
  left->setFixedWidth(kChoicesWidth);

  auto* whole = new QHBoxLayout(this);
  whole->addWidget(left);
}

void MessreiheWindow::buildResults() {
  // The chart module is loaded here, when the window first opens.
  chart_ = NewSeriesPlot(nullptr);
  if (chart_ == nullptr) chart_ = new MissingChart;
  chart_->Widget()->setObjectName(QStringLiteral("seriesChart"));
  table_ = new SeriesTable;
  table_->setObjectName(QStringLiteral("seriesTable"));
  auto* results = new QSplitter(Qt::Vertical);
  results->addWidget(chart_->Widget());
  results->addWidget(table_);
  // Extra height goes to the chart; the table keeps its own.
  results->setStretchFactor(0, 1);
  results->setStretchFactor(1, 0);
  layout()->addWidget(results);
  // Gives the still empty chart its axis titles and the table its first state.
  showRecord();
}

void MessreiheWindow::wire() {
  closeAction_ = new QAction(this);
  closeAction_->setShortcut(QKeySequence(Qt::Key_Escape));
  // Works wherever the focus is inside this window, and not in the main window.
  closeAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(closeAction_);
  connect(closeAction_, &QAction::triggered, this, &QWidget::close);
  copyAction_ = new QAction(this);
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(copyAction_);
  connect(copyAction_, &QAction::triggered, this, &MessreiheWindow::copyTable);
  copyPictureAction_ = new QAction(this);
  copyPictureAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyPictureAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(copyPictureAction_);
  connect(copyPictureAction_, &QAction::triggered, this, &MessreiheWindow::copyPicture);

  connect(measureButton_, &QPushButton::clicked, this, &MessreiheWindow::startOrCancel);
  connect(copyPictureButton_, &QPushButton::clicked, this, &MessreiheWindow::copyPicture);
  // Both choices lead to showRecord, which ignores the index sent along and reads the two boxes
  // itself.
  connect(measureChoice_, &QComboBox::currentIndexChanged, this, &MessreiheWindow::showRecord);
  connect(viewChoice_, &QComboBox::currentIndexChanged, this, &MessreiheWindow::showRecord);
  connect(runner_.get(), &SeriesRunner::resultReady, this, &MessreiheWindow::showResult);
  connect(runner_.get(), &SeriesRunner::finished, this, &MessreiheWindow::seriesFinished);
}

void MessreiheWindow::startOrCancel() {
  if (runner_->Running()) {
    runner_->Cancel();
    // The caption is left alone here; seriesFinished sets it back.
    return;
  }
  startSeries(SeedFromClock());
}

void MessreiheWindow::startSeries(uint32_t seed) {
  std::vector<int32_t> algorithms = checkedAlgorithms();
  // Comes before the cancel, so a click with nothing checked leaves the last figures standing.
  if (algorithms.empty()) return;
  // Cancelled first, so that no result of the old series lands in the new one's record.
  runner_->Cancel();
  // The record and the chart's lines are renewed before the start, so that the first result
  // already finds its line.
  record_.Begin(algorithms);
  showRecord();
  runner_->Start(algorithms, arrangementChoice_->currentIndex(), seed);
  // Read after Start, when the runner has the new series; showResult then moves the bar up to
  // Done().
  progressBar_->setRange(0, runner_->Planned());
  progressBar_->setValue(0);
  measureButton_->setText(QStringLiteral("Abbrechen"));
}

void MessreiheWindow::copyTable() {
  QGuiApplication::clipboard()->setText(table_->TabSeparatedText());
}

// Grabs whatever widget stands in the chart's place, so without the module the picture is of the
// note.
void MessreiheWindow::copyPicture() {
  // A picture on the clipboard only: the window writes no files.
  QGuiApplication::clipboard()->setImage(chart_->Widget()->grab().toImage());
}

void MessreiheWindow::closeEvent(QCloseEvent* event) {
  // A series nobody sees would only take the processor from the main window's runs.
  runner_->Cancel();
  QWidget::closeEvent(event);
}

// The result follows the order of kAlgorithms, not the order of clicking, so the same choice gives
// the same list and SeriesChart can keep its lines.
std::vector<int32_t> MessreiheWindow::checkedAlgorithms() const {
  std::vector<int32_t> checked;
  for (size_t row = 0; row < kAlgorithms.size(); ++row)
    if (algorithmBoxes_[row]->isChecked()) checked.push_back(kAlgorithms[row].number);
  return checked;
}

Measure MessreiheWindow::shownMeasure() const {
  return static_cast<Measure>(measureChoice_->currentIndex());
}

SeriesView MessreiheWindow::shownView() const {
  return static_cast<SeriesView>(viewChoice_->currentIndex());
}

void MessreiheWindow::showResult(const SeriesResult& result) {
  // Stored first, because chart and table read the figures back from the record.
  record_.Add(result.job, result.figures);
  // A new point changes the line's fit and, in the doubling view, the ratio at twice its count.
  ShowLine(*chart_, record_, result.job.verfahren, shownMeasure(), shownView());
  table_->ShowColumn(record_, result.job.verfahren, shownMeasure(), shownView());
  // Takes the runner's own count instead of adding one per result.
  progressBar_->setValue(runner_->Done());
}

void MessreiheWindow::showRecord() {
  ShowRecord(*chart_, record_, shownMeasure(), shownView());
  table_->Show(record_, shownMeasure(), shownView());
}

// Only the caption and the bar change here: the figures are already on show, and startOrCancel
// asks the runner, not the caption, what a click means.
void MessreiheWindow::seriesFinished() {
  measureButton_->setText(QStringLiteral("Messen"));
  progressBar_->setValue(runner_->Done());
}
