#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

// Paces the clock reads of a stream of calls that need the time only to within a fraction of a
// millisecond. A read costs about 30 ns, as much as a whole insertion of Shell-Sort, whose yield
// points come some 20 to the microsecond; so after a read the next calls pass without one, as
// many as keep the reads about `interval` apart. The number skipped doubles while reads come
// much sooner than that and drops to none as soon as one comes later, so a stretch of slow calls
// is noticed after a bounded number of them.
class ReadPacer {
 public:
  using Duration = std::chrono::steady_clock::duration;

  explicit ReadPacer(Duration interval) : interval_(interval) {}

  // Whether this call is to read the clock.
  bool Due() {
    if (left_ == 0) return true;
    --left_;
    return false;
  }

  // Takes a read that came `sincePrevious` after the one before.
  void Read(Duration sincePrevious) {
    if (sincePrevious > interval_) {
      skips_ = 0;
    } else if (sincePrevious < interval_ / 2) {
      skips_ = std::min(2 * skips_ + 1, kMaxSkips);
    }
    left_ = skips_;
  }

  // Forgets the pace: the next call reads.
  void Restart() {
    skips_ = 0;
    left_ = 0;
  }

  uint32_t Skips() const { return skips_; }

  // Calls that can pass unread after a read; it bounds the delay when the calls suddenly slow
  // down.
  static constexpr uint32_t kMaxSkips = 63;

 private:
  Duration interval_;
  uint32_t skips_ = 0;
  uint32_t left_ = 0;
};
