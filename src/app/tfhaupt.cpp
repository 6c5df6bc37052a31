// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls with their places, colours, captions and fonts, and the wiring
// of their events to the command handlers (command_handlers.cpp).

#include "app/tfhaupt.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "app/application_setup.h"
#include "app/explanation/plot_explanation.h"
#include "app/utf8_text.h"
#include "app/window_run_host.h"
#include "data/arrangements.h"
#include "data/run_state.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/paint_box.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/screen_centring.h"
#include "platform/widgets/up_down.h"
#include "run/algorithm_table.h"
#include "run/tempo.h"

namespace {

constexpr int kClientWidth = 915;
constexpr int kClientHeight = 698;
constexpr int kLeftPanelWidth = 217;
const QColor kPanelGrey(240, 240, 240);
const QColor kNavyText(0, 0, 128);
// What the arrangements' box can give up to the tempo strip below it and still show its caption
// and its eight items whole, each as high as its text.
constexpr int kRowsTheArrangementsSpare = 20;

// Verdana where it is installed, otherwise the nearest sans serif that is. Chosen once, so that
// each font names one installed family: for a font whose first family is missing, Qt asks the
// system for substitutes again, which took half a millisecond of the start.
const QString& WindowFamily() {
  static const QString family =
      QFontDatabase::families().contains(QStringLiteral("Verdana"), Qt::CaseInsensitive)
          ? QStringLiteral("Verdana")
          : QStringLiteral("DejaVu Sans");
  return family;
}

QFont WindowFont(int pixelSize) {
  QFont font;
  font.setFamilies({WindowFamily()});
  font.setPixelSize(pixelSize);
  font.setWeight(QFont::Normal);
  return font;
}

void SetTextColor(QWidget& control, const QColor& color) {
  QPalette colors = control.palette();
  colors.setColor(QPalette::WindowText, color);
  control.setPalette(colors);
}

}  // namespace

Tfhaupt::Tfhaupt(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Demonstration von Sortierverfahren"));
  setFont(WindowFont(12));
  BuildMenu();
  BuildPanels();
  BuildChoiceControls();
  BuildResultLabels();
  BuildTempoControls();
  SetTabOrder();
  runHost_ = std::make_unique<WindowRunHost>(
      *PB5, plotTables_, [this] { PB5Paint(); },
      [this](uint32_t milliseconds, int64_t comparisons, int64_t moves) {
        ShowFigures(milliseconds, comparisons, moves);
      });
  BuildExplanation();
  Wire();
  SizeAndCentre();
}

Tfhaupt::~Tfhaupt() = default;

void Tfhaupt::BuildMenu() {
  MM1 = menuBar();
  M1 = MM1->addAction(QStringLiteral("Ende"));
  M1->setShortcut(QKeySequence(Qt::Key_Escape));
  M1->setShortcutContext(Qt::WindowShortcut);
  // A held Esc stops a run with its press; its repeats must not quit the program after that.
  M1->setAutoRepeat(false);
  M2 = MM1->addAction(QStringLiteral("Messreihe"));
  M2->setShortcut(QKeySequence(Qt::Key_F5));
  M2->setShortcutContext(Qt::WindowShortcut);
  // The caption says what the key does next: "Pause", or "Weiter" while the slider is there.
  M3 = MM1->addAction(QStringLiteral("Pause"));
  M3->setShortcut(QKeySequence(Qt::Key_F6));
  M3->setShortcutContext(Qt::WindowShortcut);
  // A held key toggles once, not to and fro.
  M3->setAutoRepeat(false);
  // A held key steps on, one step for each repeat.
  M4 = MM1->addAction(QStringLiteral("Schritt"));
  M4->setShortcut(QKeySequence(Qt::Key_F7));
  M4->setShortcutContext(Qt::WindowShortcut);
  M4->setAutoRepeat(true);
  // Back the same way, a step for each press and each repeat.
  M5 = MM1->addAction(QStringLiteral("Zurück"));
  M5->setShortcut(QKeySequence(Qt::Key_F8));
  M5->setShortcutContext(Qt::WindowShortcut);
  M5->setAutoRepeat(true);
  M9 = MM1->addAction(QStringLiteral("Tafel"));
  M9->setShortcut(QKeySequence(Qt::Key_F9));
  M9->setShortcutContext(Qt::WindowShortcut);
}

void Tfhaupt::BuildPanels() {
  Panel0 = new Panel(this);
  setCentralWidget(Panel0);

  Panel3 = new Panel(Panel0);
  Panel3->SetColor(kPanelGrey);
  Panel3->resize(kLeftPanelWidth, kClientHeight);
  Panel::SetAlign(*Panel3, Panel::Align::kLeft);

  Panel2 = new Panel(Panel0);
  Panel2->SetColor(Qt::white);
  Panel::SetAlign(*Panel2, Panel::Align::kClient);

  Panel4 = new Panel(Panel2);
  Panel4->SetColor(Qt::white);
  Panel::SetAlign(*Panel4, Panel::Align::kClient);

  PB5 = new PaintBox(Panel4);
  Panel::SetAlign(*PB5, Panel::Align::kClient);

  // White on white: it never shows readable text, and the resize handler keeps it out of view.
  Panel1 = new Panel(Panel4);
  Panel1->SetColor(Qt::white);
  Panel1->setFont(WindowFont(11));
  SetTextColor(*Panel1, Qt::white);
  Panel1->SetCaption(QStringLiteral("Elementindex "));
  Panel1->setGeometry(144, 648, 82, 20);
}

void Tfhaupt::BuildChoiceControls() {
  Label2 = new Label(QStringLiteral("Sortierverfahren"), Panel3);
  QFont bold = WindowFont(12);
  bold.setWeight(QFont::Bold);
  Label2->setFont(bold);
  SetTextColor(*Label2, kNavyText);
  Label2->move(16, 16);

  LB1 = new ListBox(Panel3);
  LB1->setGeometry(16, 40, 185, 256);
  LB1->SetColor(kPanelGrey);
  LB1->SetItemHeight(14);
  // The number behind the TAB selects the sort.
  for (const Algorithm& algorithm : kAlgorithms) {
    LB1->addItem(FromUtf8(algorithm.caption) + QLatin1Char('\t') +
                 QString::number(algorithm.number));
  }

  Label3 = new Label(QStringLiteral("Zahlen"), Panel3);
  Label3->move(32, 316);

  Edit1 = new QLineEdit(Panel3);
  Edit1->setGeometry(96, 312, 65, 22);
  Edit1->setReadOnly(true);

  UpDown1 = new UpDown(*Edit1, Panel3);
  UpDown1->SetRange(200, 16000);
  UpDown1->SetIncrement(200);
  UpDown1->SetPosition(1000);

  D1 = new QPushButton(QStringLiteral("Sortieren"), Panel3);
  D1->setGeometry(24, 344, 169, 25);
  D2 = new QPushButton(QStringLiteral("Zurücksetzen"), Panel3);
  D2->setGeometry(24, 376, 169, 25);

  RadioGroup1 = new RadioGroup(QStringLiteral("Vorsortierung"), Panel3);
  RadioGroup1->setGeometry(16, 488, 185, 153);
  QStringList arrangements;
  for (const std::string_view name : kArrangementNames)
    arrangements.append(FromUtf8(name));
  RadioGroup1->SetItems(arrangements);
  RadioGroup1->SetItemIndex(0);
}

void Tfhaupt::BuildResultLabels() {
  Label1 = new Label(QStringLiteral("Sortierzeit"), Panel3);
  Label1->move(16, 420);
  Label8 = new Label(QStringLiteral("0 s"), Panel3);
  Label8->move(112, 420);
  Label4 = new Label(QStringLiteral("Vergleiche"), Panel3);
  Label4->move(16, 442);
  Label7 = new Label(QStringLiteral("0"), Panel3);
  Label7->move(112, 442);
  Label5 = new Label(QStringLiteral("Tauschungen"), Panel3);
  Label5->move(16, 464);
  Label6 = new Label(QStringLiteral("0"), Panel3);
  Label6->move(112, 464);
}

void Tfhaupt::BuildTempoControls() {
  // In the free strip below the arrangements; the program starts at its own pace.
  Label9 = new Label(QStringLiteral("Tempo"), Panel3);
  Label9->move(16, 650);
  Label10 = new Label(QString::fromStdString(TempoText(kFullTempo)), Panel3);
  Label10->move(112, 650);
  TrackBar1 = new QSlider(Qt::Horizontal, Panel3);
  TrackBar1->setGeometry(16, 668, 185, 22);
  TrackBar1->setRange(0, kFullTempo);
  TrackBar1->setPageStep(3);
  TrackBar1->setValue(kFullTempo);
  TrackBar1->setFocusPolicy(Qt::StrongFocus);
  // Window-wide, so that they reach the slider whichever control has the focus. A "+" typed with
  // Shift, where it shares a key with "=", reaches the shortcuts as "+" through the platform's key
  // mapping, and as Shift and "+" on a platform without one (the offscreen one of the tests).
  TempoUp = new QAction(this);
  TempoUp->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::ShiftModifier | Qt::Key_Plus),
                         QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
  TempoUp->setShortcutContext(Qt::WindowShortcut);
  addAction(TempoUp);
  TempoDown = new QAction(this);
  TempoDown->setShortcuts(
      {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
  TempoDown->setShortcutContext(Qt::WindowShortcut);
  addAction(TempoDown);
}

void Tfhaupt::BuildExplanation() {
  explanation_ = new PlotExplanation(*this, *MM1, *PB5, *runHost_->Watching());
  runHost_->explanationChanged = [this] { explanation_->Update(); };
}

void Tfhaupt::SetTabOrder() {
  QWidget::setTabOrder(LB1, D1);
  QWidget::setTabOrder(D1, D2);
  QWidget::setTabOrder(D2, Edit1);
  QWidget* previous = Edit1;
  for (int index = 0; index < RadioGroup1->Count(); ++index) {
    QWidget::setTabOrder(previous, RadioGroup1->Item(index));
    previous = RadioGroup1->Item(index);
  }
  QWidget::setTabOrder(previous, TrackBar1);
}

void Tfhaupt::Wire() {
  connect(M1, &QAction::triggered, this, [this] { S7Click(); });
  connect(M2, &QAction::triggered, this, [this] { M2Click(); });
  connect(M3, &QAction::triggered, this, [this] { M3Click(); });
  connect(M4, &QAction::triggered, this, [this] { M4Click(); });
  connect(M5, &QAction::triggered, this, [this] { M5Click(); });
  connect(M9, &QAction::triggered, this, [this] { M9Click(); });
  connect(TempoUp, &QAction::triggered, this, [this] { TempoKey(+1); });
  connect(TempoDown, &QAction::triggered, this, [this] { TempoKey(-1); });
  connect(D1, &QPushButton::clicked, this, [this] { D18Click(); });
  connect(D2, &QPushButton::clicked, this, [this] { T3Change(); });
  RadioGroup1->onClick = [this] { T3Change(); };
  UpDown1->onChanging = [this](bool& allowChange, int newPosition) {
    UpDown1Changing(allowChange, newPosition);
  };
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
  Panel4->onResize = [this] { Panel4Resize(); };
  Panel3->onResize = [this] { KeepTheTempoStripInView(); };
  PB5->onPaint = [this] { PB5Paint(); };
}

void Tfhaupt::SizeAndCentre() {
  // The client area under the menu bar is the designed size; the window may grow (maximised)
  // but never shrink below it.
  resize(kClientWidth, kClientHeight + MM1->sizeHint().height());
  setMinimumSize(size());
  MM1->installEventFilter(this);
  auto* centring = new ScreenCentring(*this);
  centring->onRoom = [this](const QSize& room) { FitIntoRoom(room); };
}

void Tfhaupt::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (activated_) return;
  activated_ = true;
  FormActivate();
}

bool Tfhaupt::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MM1 && event->type() == QEvent::Resize) FitClientArea();
  return QMainWindow::eventFilter(watched, event);
}

void Tfhaupt::FitClientArea() {
  // The menu bar's height is the style's and the platform's, settled only once the window is
  // laid out on its screen (on Windows a pixel taller than the bar's hint before), and it must
  // not take rows from the plot. A window at its smallest stays so; a larger one keeps its size.
  // On a screen too small for it the plot takes the rows and columns that the room lacks.
  const QSize smallest = QSize(kClientWidth, kClientHeight + MM1->height()).boundedTo(room_);
  const QSize wasSmallest = minimumSize();
  setMinimumSize(smallest);
  QSize fitted = size();
  if (width() == wasSmallest.width()) fitted.setWidth(smallest.width());
  if (height() == wasSmallest.height()) fitted.setHeight(smallest.height());
  fitted = fitted.boundedTo(room_);
  if (fitted != size()) resize(fitted);
}

void Tfhaupt::FitIntoRoom(const QSize& room) {
  room_ = room;
  FitClientArea();
}

void Tfhaupt::KeepTheTempoStripInView() {
  // A screen of 768 rows below a taskbar can leave the client area some rows short of the design;
  // the strip then moves up into the arrangements, whose items share the height left to them.
  const int raised = std::clamp(kClientHeight - Panel3->height(), 0, kRowsTheArrangementsSpare);
  const int by = raised - tempoStripRaised_;
  if (by == 0) return;
  tempoStripRaised_ = raised;
  RadioGroup1->resize(RadioGroup1->width(), RadioGroup1->height() - by);
  for (QWidget* control : std::initializer_list<QWidget*>{Label9, Label10, TrackBar1})
    control->move(control->x(), control->y() - by);
}

void Tfhaupt::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (firstFramePainted_) return;
  firstFramePainted_ = true;
  // The icon is no part of the frame, and decoding it took 0.4 ms of the start. The window paints
  // first and its controls after it, all before the frame goes to the screen, so a timer started
  // now fires once the frame is there.
  QTimer::singleShot(0, this, [] { SetUpWindowIcon(); });
}

void Tfhaupt::PrepareRunTablesAfterFrame() {
  if (runTablesDue_) return;
  runTablesDue_ = true;
  QTimer::singleShot(0, this, [this] {
    runTablesDue_ = false;
    plotTables_.Prepare(PB5->Surface(), PB5->width(), programState.anzahl);
  });
}

void Tfhaupt::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}
