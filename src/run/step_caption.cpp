// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/step_caption.h"

#include <string_view>
#include <vector>

namespace {

std::string Number(int32_t n) {
  return std::to_string(n);
}

std::string Range(const Span& span) {
  return Number(span.first) + ".." + Number(span.last);
}

// The phrase in the dative that names a side of a comparison by its role ("mit dem Minimum"),
// or empty for a side that only scans.
std::string_view RolePhrase(Role role) {
  switch (role) {
    case Role::kMinimum:
      return "dem Minimum ";
    case Role::kFixed:
      return "der festen Stelle ";
    case Role::kParent:
      return "dem abzusenkenden Wert ";
    case Role::kRoot:
      return "der Wurzel ";
    case Role::kPivot:
      return "dem Pivot ";
    case Role::kHeld:
      return "dem Wert in der Hand ";
    case Role::kNone:
    case Role::kScan:
    case Role::kChild:
    case Role::kPath:
      break;
  }
  return {};
}

// A role that the comparison's caption names second, after "mit".
bool NamedSecond(Role role) {
  return !RolePhrase(role).empty();
}

// "feld[57] = 312", with what the position or value is when it is not one of the values in
// their place. Bitonic-Sort's network moves its padding values in among the values of the set
// and values of the set out into the padded part, so the padding is known by its value.
std::string Position(int32_t p, int32_t value, int32_t count) {
  std::string text = "feld[" + Number(p) + "] = " + Number(value);
  if (p == 0) text += " (Wächter)";
  if (value == kPaddingValue)
    text += " (Auffüllwert)";
  else if (p > count)
    text += " (im aufgefüllten Teil)";
  return text;
}

int32_t ValueAt(const sfeld& values, int32_t p) {
  return p >= 0 && static_cast<size_t>(p) < values.size() ? values[static_cast<size_t>(p)]
                                                          : Step::kNone;
}

std::string ComparisonCaption(const Step& step, const sfeld& values, int32_t count) {
  // Ripple-Sort compares its fixed position with itself once a pass.
  if (step.other == step.at)
    return "Vergleich: " + Position(step.at, ValueAt(values, step.at), count) + " mit sich selbst";
  struct Side {
    std::string text;
    Role role;
  };
  Side first{Position(step.at, ValueAt(values, step.at), count), step.atRole};
  Side second{step.other != Step::kNone ? Position(step.other, ValueAt(values, step.other), count)
                                        : "x = " + Number(step.value),
              step.otherRole};
  if (NamedSecond(first.role) && !NamedSecond(second.role)) std::swap(first, second);
  if (first.role == Role::kChild && second.role == Role::kChild)
    return "Vergleich der Kinder " + first.text + " und " + second.text;
  if (second.role == Role::kPivot && step.other == Step::kNone)
    return "Vergleich: " + first.text + " mit dem Pivot " + Number(step.value);
  return "Vergleich: " + first.text + " mit " + std::string(RolePhrase(second.role)) + second.text;
}

std::string ExchangeCaption(const Step& step, int32_t count) {
  if (step.at == step.other)
    return "Tausch: feld[" + Number(step.at) + "] = " + Number(step.value) + " mit sich selbst";
  if (step.value == kPaddingValue && step.old == kPaddingValue)
    return "Tausch zweier Auffüllwerte: feld[" + Number(step.at) + "] ↔ feld[" +
           Number(step.other) + "]";
  // The values as they were before: `value` at `at`, `old` at `other`.
  return "Tausch: " + Position(step.at, step.value, count) + " ↔ " +
         Position(step.other, step.old, count);
}

std::string PlacementCaption(const Step& step, int32_t count) {
  if (step.at == 0) return "Wächter: x = " + Number(step.value) + " an Stelle 0";
  if (step.other == Step::kNone)
    return "Einfügen: " + Number(step.value) + " an Stelle " + Number(step.at);
  return "Verschieben: " + Position(step.other, step.value, count) + " an Stelle " +
         Number(step.at);
}

}  // namespace

std::string StepCaption(const Step& step, const sfeld& values, int32_t count) {
  switch (step.kind) {
    case Step::Kind::kComparison:
      return ComparisonCaption(step, values, count);
    case Step::Kind::kExchange:
      return ExchangeCaption(step, count);
    case Step::Kind::kPlacement:
      return PlacementCaption(step, count);
    case Step::Kind::kRedraw:
      return "Neu gezeichnet: feld[" + Number(step.at) + "]";
    case Step::Kind::kRepaint:
      return "Alle Werte neu gezeichnet";
    case Step::Kind::kCount:
    case Step::Kind::kTake:
    case Step::Kind::kMarker:
      break;
  }
  return {};
}

std::string PhaseCaption(const Insight& known) {
  std::vector<std::string> parts;
  if (known.oddPhase >= 0) {
    parts.push_back("Phase " + Number(known.pass) +
                    (known.oddPhase == 1 ? ", ungerade Paare" : ", gerade Paare"));
  } else if (known.pass > 0) {
    parts.push_back("Durchgang " + Number(known.pass));
  }
  if (known.gap > 0) parts.push_back("Lücke " + Number(known.gap));
  if (!known.bounds.Empty())
    parts.push_back("Bereich " + Range(known.bounds) +
                    (known.direction < 0 ? ", abwärts" : ", aufwärts"));
  if (!known.search.Empty()) parts.push_back("Suche in " + Range(known.search));
  if (!known.heap.Empty())
    parts.push_back("Heap " + Range(known.heap) + (known.heapWhole ? "" : ", im Aufbau"));
  if (known.stage > 0) {
    std::string stage = "Stufe " + Number(known.stage);
    const Span block = known.Range();
    if (!block.Empty()) {
      stage += ", Abstand " + Number((block.last - block.first + 1) / 2);
      stage += known.calls.back().figure == 0 ? ", absteigend" : ", aufsteigend";
    }
    parts.push_back(stage);
  } else if (!known.Range().Empty()) {
    std::string range = "Teilfolge " + Range(known.Range());
    if (known.pivot != Step::kNone) range += ", Pivot " + Number(known.pivot);
    parts.push_back(range);
  }
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : " · ") + part;
  return text;
}
