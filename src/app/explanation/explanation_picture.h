// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/value_set.h"
#include "plot/plot_scale.h"
#include "run/insight.h"
#include "run/step.h"

// What the plot says of a watched run beyond the marks of the raster: its captions, what its
// algorithm has told (strips, frames, brackets, ticks, arrows), the roles of a comparison's
// sides, a held value, and in the large view bigger marks. In the plot's pixels, by the run's
// width, and without any drawing: the overlay paints it, the tests read it.

// A strip along the bottom edge under the columns of a part of the values.
enum class StripKind : uint8_t {
  // The values there are final.
  kFinal,
  // The values there are in order among themselves, not yet final.
  kOrdered,
  // The heap, while it is built and once it is whole.
  kHeapBuilding,
  kHeapWhole,
};

// A frame of the whole plot's height round the marks of a part: the range of the innermost call,
// or Shaker-Sort's bounds.
enum class FrameKind : uint8_t { kRange, kBounds };

// A bracket just above the strips, between the marks of two positions.
enum class BracketKind : uint8_t {
  // Shell- and Comb-Sort's gap between the two positions of the step shown.
  kGap,
  // Binary Insert-Sort's search interval.
  kSearch,
};

// An arrow: the way Shaker-Sort sweeps (up the positions, to the right, or down), and the way a
// block of Bitonic-Sort sorts (ascending or descending).
enum class ArrowKind : uint8_t { kSweepUp, kSweepDown, kAscending, kDescending };

// What a watched run shows now, as the window's player has it.
struct ExplainedRun {
  int64_t rate = 0;
  // Whether the run tells its comparisons and markers (see Player::Told).
  bool told = true;
  int32_t verfahren = -1;
  // The run's width and count, which its marks use.
  int32_t width = 0;
  int32_t count = 0;
  const Insight* known = nullptr;
  // The step shown now, or null before the first.
  const Step* operation = nullptr;
  const sfeld* values = nullptr;
};

struct ExplanationPicture {
  // Columns left..right - 1.
  struct Columns {
    int32_t left;
    int32_t right;
    bool operator==(const Columns&) const = default;
  };
  struct Strip {
    StripKind kind;
    Columns columns;
    bool operator==(const Strip&) const = default;
  };
  struct Frame {
    FrameKind kind;
    Columns columns;
    bool operator==(const Frame&) const = default;
  };
  // From the centre of one mark to the centre of the other.
  struct Bracket {
    BracketKind kind;
    int32_t from;
    int32_t to;
    bool operator==(const Bracket&) const = default;
  };
  struct Arrow {
    ArrowKind kind;
    // The column of its middle.
    int32_t x;
    bool operator==(const Arrow&) const = default;
  };
  // A line at row y over columns.
  struct Line {
    int32_t y;
    Columns columns;
    bool operator==(const Line&) const = default;
  };
  // The centre of a mark: its 4 x 4 square covers x - 2..x + 1, y - 2..y + 1, as the raster's.
  struct Point {
    int32_t x;
    int32_t y;
    bool operator==(const Point&) const = default;
  };
  struct Mark {
    Point at;
    bool red;
    bool operator==(const Mark&) const = default;
  };

  // At most two lines: the phase, then the step (or the hint of a run waiting at "Pause").
  std::vector<std::string> captions;
  std::vector<Strip> strips;
  std::vector<Frame> frames;
  std::vector<Bracket> brackets;
  std::vector<Arrow> arrows;
  // Columns between two parts: Stooge-Sort's thirds of its range, across the top and bottom edges.
  std::vector<int32_t> thirds;
  // Columns between the two values of each pair an Oet-Sort phase compares, where they lie apart
  // enough to be told.
  std::vector<int32_t> pairTicks;
  std::optional<Line> pivotLine;
  // The marks of the sides of the comparison shown whose role leads: the minimum, the fixed
  // position, the parent, the root, the pivot, the value held.
  std::vector<Point> roleRings;
  // Where the value held would go: at its row, at the column of the place it would take.
  std::optional<Point> heldMark;

  // The large view: the side of every value's mark (0: the raster's marks alone), those marks,
  // the rings and line of the comparison shown again round them, and the width of every ring,
  // line, frame and bracket.
  int32_t markSize = 0;
  std::vector<Mark> marks;
  std::vector<Point> comparedRings;
  std::optional<Line> heldLine;
  int32_t lineWidth = 1;

  bool Empty() const;
};

// The side of the marks of the large view for `count` values: 8 up to 400 values, 6 up to 1000,
// none beyond, where the raster's marks of 4 stay alone.
int32_t LargeMarkSize(int32_t count);

// What the hint of a run at "Pause" that has shown no step yet says.
inline constexpr const char* kWaitingCaption = "Pause – weiter mit F6, ein Schritt mit F7";

// The picture for `run`, by `scale`, which is prepared for the run's width and count: empty at
// rates above kExplainedRate. `largeView` is the item "Große Darstellung".
ExplanationPicture PictureOf(const ExplainedRun& run, const PlotScale& scale, bool largeView);
