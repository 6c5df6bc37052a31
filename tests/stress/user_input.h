// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class DispatchScheduler;
class Tfhaupt;

// What a user can do to the window.
enum class Command {
  kSortieren,      // click on D1, "Sortieren" or "Abbruch !"
  kZuruecksetzen,  // click on D2
  kAlgorithm,      // click on list row `argument` of LB1
  kArrangement,    // click on item `argument` of RadioGroup1
  kArrowUp,        // mouse on the up-down's arrows
  kArrowDown,
  kKeyUp,  // Up and Down keys in Edit1
  kKeyDown,
  kEscape,       // Esc while control `argument` has the focus
  kEnde,         // click on "Ende" in the menu bar
  kCloseButton,  // the close button of the title bar
  kMaximise,
  kRestore,
  kResize,       // the window grows by `argument` steps beyond its designed size
  kRepaintPlot,  // a paint request: `argument` 0 update of the plot, 1 repaint, 2 whole window
  // The tempo slider TrackBar1, at position `argument` % 15 where one is named.
  // The handle dragged there with the mouse across the positions in between; from 15 up, by way
  // of position (`argument` / 15 - 1) % 15 first, as a drag that overshoots.
  kTempoDrag,
  kTempoClick,  // a click on the slider there: beside the handle it moves a page towards it
  kTempoKey,    // key `argument` % 6 of Left, Right, PageUp, PageDown, Home, End on the slider
  // The window "Messreihe", by `argument` % 4: 0 F5 in the main window, which opens or raises it;
  // 1 a click on its "Messen" or "Abbrechen"; 2 Esc in it, which closes it; 3 a click on its check
  // box (`argument` / 4) % 18. All but F5 do nothing while it has not been opened.
  kSeries,
  // Key `argument` % 4 of F6 ("Pause"/"Weiter"), F7 ("Schritt"), "+" and "-" to the widget with
  // the focus, or to the window where none has it.
  kTempoShortcut,
};

// How input arrives: at once through QTest, or posted to the event queue for the next dispatch,
// as raw mouse (clicks and drags), key and close events where Qt takes them so, otherwise as a
// queued QTest action.
enum class Delivery { kNow, kPosted };

struct Action {
  Command command = Command::kSortieren;
  int argument = 0;
  Delivery delivery = Delivery::kNow;
};

std::string Describe(const Action& action);

// Delivers actions to whichever window `window` returns at the moment of delivery.
class UserInput {
 public:
  UserInput(DispatchScheduler& scheduler, std::function<Tfhaupt*()> window);

  void Perform(const Action& action);
  // Performs `action` at the `round`-th dispatch from now.
  void PerformAt(int round, const Action& action);

 private:
  void Now(Tfhaupt& window, const Action& action);
  bool PostRaw(Tfhaupt& window, const Action& action);

  DispatchScheduler& scheduler_;
  std::function<Tfhaupt*()> window_;
};
