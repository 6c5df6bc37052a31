// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's picture after every step a watched run shows, pinned for every algorithm. Each case
// takes a checksum of the visible raster at every wait of the playback, at every dispatch while
// the tempo is "unbegrenzt", and at the end of the run, folds them in order into one digest (and
// those of the pictures that differ from the one before into another), and compares the digests,
// the number of checksums and the final counts with its row in plot_checksums.inc. A change to
// how a watched run's steps are logged and played back that changes no pixel on the way keeps
// every row.
//
// SORT_PRINT_PLOT_CHECKSUMS=1 makes every case print its row instead of comparing it; the table
// file's first lines say how to write it anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/arrangements.h"
#include "platform/pseudo_random.h"
#include "platform/raster.h"
#include "run/algorithm_table.h"
#include "run/player.h"
#include "run/tempo.h"
#include "support/case_names.h"
#include "support/numbers.h"
#include "support/run_fixture.h"
#include "support/scripted_host.h"
#include "support/value_lists.h"
#include "support/waited_time.h"

namespace {

// What a case's row pins.
struct PinnedPicture {
  std::string_view algorithm;
  std::string_view arrangement;
  std::string_view tempo;
  // The checksums taken, the start's picture included.
  int64_t checksums;
  // All of them folded in order, and the first kEarlyChecksums of them.
  uint64_t digest;
  uint64_t earlyDigest;
  // Only the checksums of pictures that differ from the one before, folded in order: the
  // pictures the screen shows, whatever the waits between them.
  uint64_t changesDigest;
  int64_t vergleiche;
  int64_t tauschungen;
};

const PinnedPicture kPinnedPictures[] = {
#include "core/plot_checksums.inc"
};

// A digest of the first this many checksums tells a difference early in a run from one later.
constexpr int64_t kEarlyChecksums = 1000;

constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325u;
constexpr uint64_t kFnvPrime = 0x100000001b3u;

uint64_t Fnv1a(uint64_t hash, uint32_t word) {
  return (hash ^ word) * kFnvPrime;
}

// Spreads every bit of a checksum over the whole word before it is folded in, which FNV's
// multiplication alone does not do for the high bits.
uint64_t Avalanche(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}

uint64_t Fold(uint64_t digest, uint64_t checksum) {
  return (digest ^ Avalanche(checksum)) * kFnvPrime;
}

// The sequence of pictures a run shows, as one digest. Hashing all 698 x 698 pixels at every one
// of the tens of thousands of steps of a slow algorithm would take minutes, so each checksum
// covers only the rows that differ from the picture before, each with its index, found by
// comparison with a copy of that picture: the start's picture and the changes from one picture
// to the next determine every picture, pixel for pixel.
class PictureDigest {
 public:
  void Start(const Raster& plot) {
    last_ = Raster(plot.Width(), plot.Height());
    Take(plot, true);
  }

  void Take(const Raster& plot) { Take(plot, false); }

  int64_t Count() const { return count_; }
  uint64_t Digest() const { return digest_; }
  uint64_t EarlyDigest() const { return count_ <= kEarlyChecksums ? digest_ : earlyDigest_; }
  uint64_t ChangesDigest() const { return changesDigest_; }

 private:
  void Take(const Raster& plot, bool everyRow) {
    const size_t rowBytes = static_cast<size_t>(plot.Width()) * sizeof(Color);
    uint64_t checksum = kFnvOffsetBasis;
    bool changed = false;
    for (int32_t y = 0; y < plot.Height(); ++y) {
      const Color* row = plot.Row(y);
      Color* lastRow = last_.Row(y);
      if (!everyRow && std::memcmp(row, lastRow, rowBytes) == 0) continue;
      changed = true;
      checksum = Fnv1a(checksum, static_cast<uint32_t>(y));
      for (int32_t x = 0; x < plot.Width(); ++x)
        checksum = Fnv1a(checksum, row[x]);
      std::memcpy(lastRow, row, rowBytes);
    }
    digest_ = Fold(digest_, checksum);
    if (changed) changesDigest_ = Fold(changesDigest_, checksum);
    if (++count_ == kEarlyChecksums) earlyDigest_ = digest_;
  }

  Raster last_;
  int64_t count_ = 0;
  uint64_t digest_ = kFnvOffsetBasis;
  uint64_t earlyDigest_ = kFnvOffsetBasis;
  uint64_t changesDigest_ = kFnvOffsetBasis;
};

// The tempi a case is watched at: one throughout, or changed in the middle of the run.
enum class Tempo {
  kTenASecond,
  // Paused from the start, one step granted at every wait, as the key for a single step does.
  kStepped,
  kUnbegrenzt,
  // 10 /s, and "unbegrenzt" from the kSpedUpAtWait-th wait on.
  kTenThenUnbegrenzt,
  // "unbegrenzt", and 10 /s from the second dispatch on: the instance that does not watch its
  // comparisons logs its moves from then on.
  kUnbegrenztThenTen,
};

constexpr int64_t kSpedUpAtWait = 100;
constexpr int64_t kSlowedDownAtDispatch = 2;

std::string_view TempoLabel(Tempo tempo) {
  switch (tempo) {
    case Tempo::kTenASecond:
      return "10 /s";
    case Tempo::kStepped:
      return "Pause";
    case Tempo::kUnbegrenzt:
      return "unbegrenzt";
    case Tempo::kTenThenUnbegrenzt:
      return "10 /s, then unbegrenzt";
    case Tempo::kUnbegrenztThenTen:
      return "unbegrenzt, then 10 /s";
  }
  return "";
}

std::string TempoName(Tempo tempo) {
  switch (tempo) {
    case Tempo::kTenASecond:
      return "TenASecond";
    case Tempo::kStepped:
      return "Stepped";
    case Tempo::kUnbegrenzt:
      return "Unbegrenzt";
    case Tempo::kTenThenUnbegrenzt:
      return "TenThenUnbegrenzt";
    case Tempo::kUnbegrenztThenTen:
      return "UnbegrenztThenTen";
  }
  return "";
}

int64_t StartRate(Tempo tempo) {
  switch (tempo) {
    case Tempo::kTenASecond:
    case Tempo::kTenThenUnbegrenzt:
      return 10;
    case Tempo::kStepped:
      return 0;
    case Tempo::kUnbegrenzt:
    case Tempo::kUnbegrenztThenTen:
      return kUnlimitedRate;
  }
  return kUnlimitedRate;
}

// A host of the window's plot whose clock moves on by what each wait of a playback asks for, so
// that nothing sleeps and every frame is the same in every run. It takes the plot's checksum at
// every wait, and at every dispatch while the tempo is "unbegrenzt"; at "Pause" it grants the
// next step after each wait.
class PinnedHost : public ScriptedHost {
 public:
  explicit PinnedHost(Tempo tempo) : ScriptedHost(698), tempo_(tempo) {
    clock = [this] { return now_; };
    onWait = [this](uint32_t milliseconds) {
      now_ += MillisecondsWaited(milliseconds);
      picture.Take(Plot());
      if (tempo_ == Tempo::kTenThenUnbegrenzt && waits == kSpedUpAtWait)
        player.SetRate(kUnlimitedRate, now_);
      if (player.Rate() == 0) player.GrantStep();
    };
    onDispatch = [this](int64_t k) {
      if (!player.Limited()) picture.Take(Plot());
      if (tempo_ == Tempo::kUnbegrenztThenTen && k == kSlowedDownAtDispatch)
        player.SetRate(10, now_);
    };
    player.SetRate(StartRate(tempo), now_);
    if (tempo == Tempo::kStepped) player.GrantStep();
  }

  PictureDigest picture;

 private:
  Tempo tempo_;
  uint32_t now_ = 1000;
};

struct PlotCase {
  Algorithm algorithm;
  int32_t arrangement;
  Tempo tempo;
};

std::string NameOf(const PlotCase& c) {
  return CaseName(c.algorithm.caption) + "_" + ArrangementName(c.arrangement) + "_" +
         TempoName(c.tempo);
}

void PrintTo(const PlotCase& c, std::ostream* os) {
  *os << NameOf(c);
}

std::string Hex(uint64_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value << "u";
  return text.str();
}

// The case's row of the table, as the table file spells it.
std::string RowOf(const PlotCase& c, const PictureDigest& picture, const RunFigures& figures) {
  std::ostringstream row;
  row << "{\"" << c.algorithm.caption << "\", \"" << kArrangementNames[c.arrangement] << "\", \""
      << TempoLabel(c.tempo) << "\", " << picture.Count() << ", " << Hex(picture.Digest()) << ", "
      << Hex(picture.EarlyDigest()) << ", " << Hex(picture.ChangesDigest()) << ", "
      << figures.vergleiche << ", " << figures.tauschungen << "},";
  return row.str();
}

const PinnedPicture* FindPinned(const PlotCase& c) {
  for (const PinnedPicture& pinned : kPinnedPictures) {
    if (pinned.algorithm == c.algorithm.caption &&
        pinned.arrangement == kArrangementNames[c.arrangement] &&
        pinned.tempo == TempoLabel(c.tempo))
      return &pinned;
  }
  return nullptr;
}

// What differs from the pinned pictures, in words; empty if nothing does.
std::string Difference(const PictureDigest& picture, const PinnedPicture& pinned) {
  const std::string early = std::to_string(kEarlyChecksums);
  if (picture.ChangesDigest() != pinned.changesDigest) {
    if (picture.EarlyDigest() != pinned.earlyDigest)
      return "the pictures differ within the first " + early + " checksums";
    return "the pictures differ after the first " + early + " checksums";
  }
  if (picture.Digest() != pinned.digest)
    return "the same pictures in the same order, but taken at other waits";
  return "";
}

bool PrintingTheTable() {
  const char* setting = std::getenv("SORT_PRINT_PLOT_CHECKSUMS");
  return setting != nullptr && std::string_view(setting) == "1";
}

// The seed the unsorted values are drawn with, whatever the fixture's.
constexpr uint32_t kSeed = 20270103;

class PlotChecksums : public RunFixture, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(PlotChecksums, AfterEveryStepAreThePinnedOnes) {
  const PlotCase& c = GetParam();
  // Stooge-Sort's comparisons grow with about the 2.7th power of the count: on 200 values its
  // steps would take this test minutes. It runs on the count the pacing tests give it.
  const int32_t n = std::min(200, c.algorithm.largestTestCount / 20);
  SetRandomSeed(kSeed);
  Generate(n, c.arrangement);
  PinnedHost host(c.tempo);
  host.RepaintWholePlot();
  host.picture.Start(host.Plot());
  const RunFigures figures = RunAlgorithm(host, c.algorithm.number);
  host.picture.Take(host.Plot());
  ASSERT_TRUE(IsSorted());
  if (c.tempo == Tempo::kTenThenUnbegrenzt) {
    ASSERT_GE(host.waits, kSpedUpAtWait) << "the tempo changes in the middle of the run";
  }
  if (c.tempo == Tempo::kUnbegrenztThenTen) {
    ASSERT_GT(host.waits, 0) << "the tempo changes in the middle of the run";
  }

  const std::string row = RowOf(c, host.picture, figures);
  if (PrintingTheTable()) {
    std::cout << row << std::endl;
    return;
  }
  const PinnedPicture* pinned = FindPinned(c);
  ASSERT_NE(pinned, nullptr) << "no row for this case in plot_checksums.inc; it would be\n" << row;
  EXPECT_EQ(figures.vergleiche, pinned->vergleiche);
  EXPECT_EQ(figures.tauschungen, pinned->tauschungen);
  EXPECT_EQ(host.picture.Count(), pinned->checksums) << "the pictures taken";
  EXPECT_EQ(Difference(host.picture, *pinned), "") << "this run's row is\n" << row;
}

std::vector<PlotCase> PlotCases() {
  std::vector<PlotCase> cases;
  for (const Algorithm& algorithm : kAlgorithms)
    for (const int32_t arrangement : {kUnsortiert, kEntgegengesetzt})
      for (const Tempo tempo : {Tempo::kTenASecond, Tempo::kStepped, Tempo::kUnbegrenzt})
        cases.push_back({algorithm, arrangement, tempo});
  for (const int32_t number : {kInsertSort, kSelectSort, kQuickSort, kBubbleSort2, kBitonicSort})
    for (const int32_t arrangement : {kUnsortiert, kEntgegengesetzt})
      for (const Tempo tempo : {Tempo::kTenThenUnbegrenzt, Tempo::kUnbegrenztThenTen})
        cases.push_back({*FindAlgorithm(number), arrangement, tempo});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAlgorithm, PlotChecksums, ::testing::ValuesIn(PlotCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
