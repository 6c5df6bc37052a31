// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tafel/board_values.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/arrangements.h"
#include "data/ramp.h"
#include "data/value_set.h"
#include "platform/pseudo_random.h"

namespace {

// Turns what is typed or chosen into the short list of values the board sorts, and back into text.
// ReadValueList cuts the text with Entries, checks each entry with EntryError and gives up at the
// first bad one; ShapedValues draws three shapes with the helpers here and leaves the others to
// FillValues. ValueListText writes a list in a form that ReadValueList can read again. Nothing is
// kept between calls; chance comes in only through the generator handed over.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsSeparator(char c) {
  return c == ',' || c == ';';
}

// The entries of the list in order. A separator with no entry before it (at the start, or after
// another) leaves an empty one; a separator at the end leaves none.
std::vector<std::string_view> Entries(std::string_view text) {
  // The entries are views into `text`, not copies, so they hold only as long as the text does.
  // "5,,3;" gives "5", "" and "3".
  std::vector<std::string_view> entries;
  size_t i = 0;
  // Whether an entry came since the last separator: a separator without one leaves it empty.
  bool entrySinceSeparator = false;
  while (i < text.size()) {
    if (IsSpace(text[i])) {
      ++i;
      continue;
    }
    if (IsSeparator(text[i])) {
      if (!entrySinceSeparator) entries.emplace_back();
      entrySinceSeparator = false;
      ++i;
      continue;
    }
    const size_t begin = i;
    while (i < text.size() && !IsSpace(text[i]) && !IsSeparator(text[i]))
      ++i;
    entries.push_back(text.substr(begin, i - begin));
    entrySinceSeparator = true;
  }
  return entries;
}

// Entries are cut only at ASCII characters, so a multi-byte UTF-8 character typed by mistake is
// quoted whole.
std::string Quoted(std::string_view entry) {
  return "„" + std::string(entry) + "“";
}

// What is wrong with the entry at `place`, or nothing.
std::string EntryError(std::string_view entry, size_t place, int32_t& value) {
  if (entry.empty()) return "An Stelle " + std::to_string(place) + " fehlt eine Zahl";
  const std::string where = " an Stelle " + std::to_string(place);
  std::string_view digits = entry;
  bool negative = false;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Checked before from_chars, which would stop quietly at the "x" of "12x" and take a second
  // minus sign in "--5". A lone sign leaves no digits and fails here too.
  const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  if (!whole) return Quoted(entry) + where + " ist keine ganze Zahl";
  int64_t magnitude = 0;
  const auto [rest, result] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // "-0" is a whole number in range too.
  const bool inRange =
      result == std::errc{} && magnitude <= kMaxValue && (!negative || magnitude == 0);
  // A number too long for int64_t leaves `magnitude` at 0, so only the error code keeps it from
  // passing as zero.
  if (!inRange)
    return Quoted(entry) + where + " liegt nicht zwischen 0 und " + std::to_string(kMaxValue);
  value = static_cast<int32_t>(magnitude);
  return {};
}

int32_t Rising(int32_t i, int32_t n) {
  return Ramp(i, kMaxValue, n);
}

// Draws the kinds first, then picks one for each position independently, so a short list may not
// show every kind.
std::vector<int32_t> FewDistinct(int32_t count, PseudoRandom& random) {
  const int32_t distinct = 3 + random.Next(3);
  std::vector<int32_t> kinds;
  while (static_cast<int32_t>(kinds.size()) < distinct) {
    const int32_t value = random.Next(kMaxValue + 1);
    // A repeated draw is thrown away and tried again, which keeps the kinds distinct.
    if (std::find(kinds.begin(), kinds.end(), value) == kinds.end()) kinds.push_back(value);
  }
  std::vector<int32_t> values(static_cast<size_t>(count));
  for (int32_t& value : values)
    value = kinds[static_cast<size_t>(random.Next(distinct))];
  return values;
}

std::vector<int32_t> NearlySorted(int32_t count, PseudoRandom& random) {
  std::vector<int32_t> values(static_cast<size_t>(count));
  for (int32_t i = 1; i <= count; ++i)
    values[static_cast<size_t>(i - 1)] = Rising(i, count);
  // About one exchange of neighbours for eight values: 2 for 12 values, 5 for 40, and at least 1.
  // Two draws may hit the same pair and undo each other.
  const int32_t exchanges = std::max(1, (count + 4) / 8);
  for (int32_t e = 0; e < exchanges; ++e) {
    // Needs at least two values; `left` stops one short of the last index so that `left + 1`
    // exists.
    const auto left = static_cast<size_t>(random.Next(count - 1));
    std::swap(values[left], values[left + 1]);
  }
  return values;
}

std::vector<int32_t> Sawtooth(int32_t count) {
  // Aims at four teeth: 12 values give a run of 3, 40 a run of 10. Counts that do not divide
  // evenly end in a cut-off tooth, as 13 does with a single value.
  const int32_t run = std::max(2, (count + 2) / 4);
  std::vector<int32_t> values(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    values[static_cast<size_t>(i)] = Ramp(i % run + 1, kMaxValue, run);
  return values;
}

}  // namespace

ValueListReading ReadValueList(std::string_view text) {
  const std::vector<std::string_view> entries = Entries(text);
  if (entries.empty()) return {{}, "Keine Zahlen eingegeben"};
  ValueListReading reading;
  for (size_t k = 0; k < entries.size(); ++k) {
    const size_t place = k + 1;
    // Comes before the entry's own check, so the first entry beyond the limit is reported as one
    // too many even if it is no number.
    if (place > static_cast<size_t>(kMostBoardValues))
      return {{},
              "Höchstens " + std::to_string(kMostBoardValues) + " Zahlen: " + Quoted(entries[k]) +
                  " an Stelle " + std::to_string(place) + " ist eine zu viel"};
    int32_t value = 0;
    std::string error = EntryError(entries[k], place, value);
    if (!error.empty()) return {{}, std::move(error)};
    reading.values.push_back(value);
  }
  if (reading.values.size() < static_cast<size_t>(kFewestBoardValues))
    return {{},
            "Mindestens " + std::to_string(kFewestBoardValues) + " Zahlen, hier nur " +
                std::to_string(reading.values.size())};
  return reading;
}

std::vector<int32_t> ShapedValues(int32_t shape, int32_t count, PseudoRandom& random) {
  // The helpers below rely on this range; NearlySorted could not pick a pair from fewer than two
  // values.
  count = std::clamp(count, kFewestBoardValues, kMostBoardValues);
  switch (static_cast<BoardShape>(shape)) {
    case BoardShape::kFewDistinct:
      return FewDistinct(count, random);
    case BoardShape::kNearlySorted:
      return NearlySorted(count, random);
    case BoardShape::kSawtooth:
      return Sawtooth(count);
  }
  // FillValues gets an array whose values start at position 1, so slot 0 is extra and is dropped
  // on return. A shape number outside the known ones is clamped to the nearest arrangement.
  sfeld values(static_cast<size_t>(count) + 1, 0);
  FillValues(values, count, std::clamp<int32_t>(shape, 0, kAlternierend), random);
  return {values.begin() + 1, values.end()};
}

std::string ValueListText(const std::vector<int32_t>& values) {
  std::string text;
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(values[k]);
  }
  return text;
}
