// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "app/messreihe/messreihe_window.h"
#include "app/tfhaupt.h"
#include "dispatch_scheduler.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/paint_box.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/up_down.h"

namespace {

// Turns an Action into Qt input for the window that window_ returns when it is delivered. Perform
// either calls Now, which acts at once, or lets PostRaw queue raw events; what PostRaw declines is
// handed to the scheduler as a later call of Now. Both ways share MouseTarget, EditKey and
// DragPath, so an action aims at the same widget by either. Arguments are reduced by % to the
// choices there are and must not be negative, since % keeps the sign. The names here stand in the
// order of Command, whose number indexes them.
constexpr const char* kCommandNames[] = {
    "Sortieren",    "Zuruecksetzen", "algorithm", "arrangement", "arrow up",
    "arrow down",   "key Up",        "key Down",  "Esc",         "Ende",
    "close button", "maximise",      "restore",   "resize",      "repaint plot",
    "tempo drag",   "tempo click",   "tempo key", "Messreihe",   "tempo shortcut",
};
// The window's keys for the tempo, as kTempoShortcut numbers them.
constexpr Qt::Key kTempoShortcuts[] = {Qt::Key_F6, Qt::Key_F7, Qt::Key_Plus, Qt::Key_Minus};
// The slider's keys, as kTempoKey numbers them.
constexpr Qt::Key kTempoKeys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};

struct ClickTarget {
  QWidget* widget;
  QPoint at;
};

QPoint Centre(const QWidget* widget) {
  return widget->rect().center();
}

// Counts positions from 0, so the slider's minimum is taken to be 0: with a maximum of 14,
// argument 17 gives position 2.
int TempoPosition(const QSlider& slider, int argument) {
  return argument % (slider.maximum() + 1);
}

// Where the slider's handle is drawn while it stands at `position`: what QSlider itself asks its
// style for.
QPoint HandleCentre(const QSlider& slider, int position) {
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.singleStep = slider.singleStep();
  option.pageStep = slider.pageStep();
  option.tickPosition = slider.tickPosition();
  option.tickInterval = slider.tickInterval();
  // An inverted appearance and a right-to-left layout each turn a horizontal slider round; both
  // together cancel out.
  option.upsideDown = slider.invertedAppearance() != (option.direction == Qt::RightToLeft);
  // The position asked for, not the slider's own, so that a whole path can be worked out without
  // moving the handle.
  option.sliderPosition = position;
  option.sliderValue = position;
  return slider.style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
      .center();
}

// The points of a drag of the handle from where it stands by way of `via` to `target`: the press
// on the handle, a move over every position on the way, and the release.
std::vector<QPoint> DragPath(const QSlider& slider, int via, int target) {
  // From 3 by way of 5 to 4, the points are those of 3, 4, 5, 4 and 4 again.
  std::vector<QPoint> path{HandleCentre(slider, slider.value())};
  int position = slider.value();
  for (const int end : {via, target}) {
    while (position != end) {
      position += end < position ? -1 : 1;
      path.push_back(HandleCentre(slider, position));
    }
  }
  // The last point is the release, which the drag functions do not send as a move; doubled, the
  // target gets its move first. It also gives a drag that goes nowhere its press and release.
  path.push_back(path.back());
  return path;
}

// With 15 positions, argument 34 has detour 2 and so goes by way of 1 to 4; argument 4 has detour
// 0, and its way point is where the handle already stands, which adds no moves.
std::vector<QPoint> DragPath(const QSlider& slider, int argument) {
  const int positions = slider.maximum() + 1;
  const int detour = argument / positions;
  const int via = detour == 0 ? slider.value() : (detour - 1) % positions;
  return DragPath(slider, via, argument % positions);
}

// The window "Messreihe"'s button or a check box of it, once it exists.
std::optional<ClickTarget> SeriesTarget(Tfhaupt& window, int argument) {
  MessreiheWindow* messreihe = window.Messreihe();
  if (messreihe == nullptr) return std::nullopt;
  if (argument % 4 == 1)
    return ClickTarget{messreihe->measureButton(), Centre(messreihe->measureButton())};
  // Remainders 0 and 2 are keys, not clicks; Now handles them after finding no target here.
  if (argument % 4 != 3) return std::nullopt;
  QCheckBox* box = messreihe->algorithmBoxes()[(argument / 4) % messreihe->algorithmBoxes().size()];
  // Near the left edge, where the indicator is in a left-to-right layout; the centre of a wide box
  // can lie beyond its text.
  return ClickTarget{box, QPoint(8, box->height() / 2)};
}

// The point is in the coordinates of the widget returned with it. No target means that the action
// is no click, or that there is nothing to click yet, and the caller goes on to its other cases.
std::optional<ClickTarget> MouseTarget(Tfhaupt& window, const Action& action) {
  switch (action.command) {
    case Command::kSortieren:
      return ClickTarget{window.D1, Centre(window.D1)};
    case Command::kZuruecksetzen:
      return ClickTarget{window.D2, Centre(window.D2)};
    case Command::kAlgorithm: {
      const QListWidgetItem* item = window.LB1->item(action.argument % window.LB1->count());
      // visualItemRect is in the viewport's coordinates, so the click has to go to the viewport
      // and not to the list box around it.
      return ClickTarget{window.LB1->viewport(), window.LB1->visualItemRect(item).center()};
    }
    case Command::kArrangement: {
      QRadioButton* item = window.RadioGroup1->Item(action.argument % window.RadioGroup1->Count());
      return ClickTarget{item, QPoint(8, item->height() / 2)};
    }
    case Command::kArrowUp:
      return ClickTarget{window.UpDown1->UpArrow(), Centre(window.UpDown1->UpArrow())};
    case Command::kArrowDown:
      return ClickTarget{window.UpDown1->DownArrow(), Centre(window.UpDown1->DownArrow())};
    case Command::kEnde:
      // A menu entry is an action without a widget of its own, so the click goes to the menu bar
      // at the place of the entry.
      return ClickTarget{window.MM1, window.MM1->actionGeometry(window.M1).center()};
    case Command::kTempoClick:
      return ClickTarget{
          window.TrackBar1,
          HandleCentre(*window.TrackBar1, TempoPosition(*window.TrackBar1, action.argument))};
    case Command::kSeries:
      return SeriesTarget(window, action.argument);
    default:
      return std::nullopt;
  }
}

std::optional<Qt::Key> EditKey(Command command) {
  if (command == Command::kKeyUp) return Qt::Key_Up;
  if (command == Command::kKeyDown) return Qt::Key_Down;
  return std::nullopt;
}

QWidget* EscapeFocus(Tfhaupt& window, int argument) {
  QWidget* controls[] = {
      window.LB1,      window.Edit1, window.D1, window.D2, window.RadioGroup1->Item(0),
      window.TrackBar1};
  return controls[argument % std::size(controls)];
}

// The event queue takes ownership of posted events and deletes them. A mouse event's held buttons
// are those after it, hence none at the release.
void PostMouseClick(const ClickTarget& target) {
  const QPointF local(target.at);
  const QPointF global(target.widget->mapToGlobal(target.at));
  QCoreApplication::postEvent(
      target.widget, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                     Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      target.widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                     Qt::NoButton, Qt::NoModifier));
}

QMouseEvent* MouseEvent(QEvent::Type type, const QWidget& widget, QPoint at,
                        Qt::MouseButtons held) {
  // A move is caused by no button; that the left one is still down shows in `held` alone.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  return new QMouseEvent(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                         Qt::NoModifier);
}

void PostMouseDrag(QWidget* widget, const std::vector<QPoint>& path) {
  QCoreApplication::postEvent(
      widget, MouseEvent(QEvent::MouseButtonPress, *widget, path.front(), Qt::LeftButton));
  // Stops short of the last point, which belongs to the release.
  for (size_t i = 1; i + 1 < path.size(); ++i)
    QCoreApplication::postEvent(widget,
                                MouseEvent(QEvent::MouseMove, *widget, path[i], Qt::LeftButton));
  QCoreApplication::postEvent(
      widget, MouseEvent(QEvent::MouseButtonRelease, *widget, path.back(), Qt::NoButton));
}

void DragNow(QWidget* widget, const std::vector<QPoint>& path) {
  QTest::mousePress(widget, Qt::LeftButton, {}, path.front());
  for (size_t i = 1; i + 1 < path.size(); ++i)
    QTest::mouseMove(widget, path[i]);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, path.back());
}

// The events carry no text, which is enough for keys that are told by their code, such as the
// arrows.
void PostKey(QWidget* target, Qt::Key key) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// The window manager acts only on a window that is on the screen.
bool ChangesTheFrame(Command command) {
  return command == Command::kMaximise || command == Command::kRestore ||
         command == Command::kResize;
}

}  // namespace

std::string Describe(const Action& action) {
  std::ostringstream text;
  // A command added to the enum needs its name at the same place in kCommandNames. Algorithm 3,
  // posted, reads "algorithm 3 posted".
  text << kCommandNames[static_cast<int>(action.command)] << ' ' << action.argument
       << (action.delivery == Delivery::kNow ? " now" : " posted");
  return text.str();
}

// The scheduler is held by reference and queued calls capture `this`, so the scheduler must
// outlive this object, and this object the calls still queued.
UserInput::UserInput(DispatchScheduler& scheduler, std::function<Tfhaupt*()> window)
    : scheduler_(scheduler), window_(std::move(window)) {}

void UserInput::Perform(const Action& action) {
  Tfhaupt* window = window_();
  if (window == nullptr) return;
  if (action.delivery == Delivery::kNow) {
    Now(*window, action);
    return;
  }
  if (PostRaw(*window, action)) {
    scheduler_.Fence();
    return;
  }
  // The action is copied, as the caller's may be gone by then, and the window is asked for again,
  // as it may have been closed or replaced.
  scheduler_.At(0, [this, action] {
    if (Tfhaupt* current = window_()) Now(*current, action);
  });
}

void UserInput::PerformAt(int round, const Action& action) {
  // Puts off the whole of Perform, so a posted action is queued only when its round comes.
  scheduler_.At(round, [this, action] { Perform(action); });
}

void UserInput::Now(Tfhaupt& window, const Action& action) {
  // showMaximized and showNormal would also show a hidden window.
  if (ChangesTheFrame(action.command) && !window.isVisible()) return;
  if (const auto target = MouseTarget(window, action)) {
    QTest::mouseClick(target->widget, Qt::LeftButton, {}, target->at);
    return;
  }
  if (const auto key = EditKey(action.command)) {
    QTest::keyClick(window.Edit1, *key);
    return;
  }
  switch (action.command) {
    case Command::kTempoDrag:
      DragNow(window.TrackBar1, DragPath(*window.TrackBar1, action.argument));
      return;
    case Command::kTempoKey:
      window.TrackBar1->setFocus();
      QTest::keyClick(window.TrackBar1, kTempoKeys[action.argument % std::size(kTempoKeys)]);
      return;
    case Command::kEscape: {
      QWidget* focus = EscapeFocus(window, action.argument);
      // QTest sends the key to the widget it is given, whatever has the focus; setting the focus
      // makes the two agree.
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_Escape);
      return;
    }
    case Command::kCloseButton: {
      // What the title bar's button sends: a close event to the window's native window.
      QCloseEvent event;
      // There is no native window before the widget is first created as one, and then nothing is
      // sent. sendEvent delivers before it returns, so the event can live on the stack.
      if (QWindow* frame = window.windowHandle()) QCoreApplication::sendEvent(frame, &event);
      return;
    }
    case Command::kMaximise:
      window.showMaximized();
      return;
    case Command::kRestore:
      window.showNormal();
      return;
    case Command::kResize:
      // Argument 14 gives 2 steps, 74 by 46 pixels above the minimum size; multiples of 12 go back
      // to the minimum.
      window.resize(window.minimumSize() + QSize(37, 23) * (action.argument % 12));
      return;
    case Command::kRepaintPlot:
      // update() only asks for a paint event, which may be merged with others, while repaint()
      // paints before it returns.
      if (action.argument % 3 == 0) window.PB5->update();
      if (action.argument % 3 == 1) window.PB5->repaint();
      if (action.argument % 3 == 2) window.update();
      return;
    case Command::kTempoShortcut: {
      // The focus widget is the application's, so the key can also go to another window than this
      // one.
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : &window,
                      kTempoShortcuts[action.argument % std::size(kTempoShortcuts)]);
      return;
    }
    case Command::kSeries:
      // Remainders 1 and 3 get here only when there was no button or box to click, and then
      // nothing happens.
      if (action.argument % 4 == 0) QTest::keyClick(&window, Qt::Key_F5);
      if (action.argument % 4 == 2 && window.Messreihe() != nullptr)
        QTest::keyClick(window.Messreihe(), Qt::Key_Escape);
      return;
    default:
      return;
  }
}

// Returns false with nothing queued where the action has no raw form, such as Esc or a resize. A
// click in a "Messreihe" not yet opened also ends there, so its target is looked up again when Now
// runs.
bool UserInput::PostRaw(Tfhaupt& window, const Action& action) {
  if (const auto target = MouseTarget(window, action)) {
    PostMouseClick(*target);
    return true;
  }
  if (const auto key = EditKey(action.command)) {
    PostKey(window.Edit1, *key);
    return true;
  }
  if (action.command == Command::kTempoDrag) {
    // The path is fixed as it is queued, starting from where the handle stands at that moment.
    PostMouseDrag(window.TrackBar1, DragPath(*window.TrackBar1, action.argument));
    return true;
  }
  if (action.command == Command::kTempoKey) {
    // The slider takes the focus as the keys are queued; posted to it, they reach it even where
    // other input has moved the focus on by then.
    window.TrackBar1->setFocus();
    PostKey(window.TrackBar1, kTempoKeys[action.argument % std::size(kTempoKeys)]);
    return true;
  }
  if (action.command == Command::kCloseButton && window.windowHandle() != nullptr) {
    QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
    return true;
  }
  return false;
}
