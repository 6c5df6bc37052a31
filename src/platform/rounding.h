#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

// Nearest integer, an exact half going to the even neighbour, whatever the FPU's rounding mode.
inline int64_t RoundHalfEven(long double x) {
  // In the default mode the FPU rounds exactly so, and a whole number of the plot's sizes goes
  // through a double without loss. The other way costs four changes of the FPU's control word, each
  // of which stalls it, and the plot's tables round some 70000 values.
  if (std::fegetround() == FE_TONEAREST)
    return static_cast<int64_t>(static_cast<double>(std::rint(x)));
  const long double below = std::floor(x);
  const long double fraction = x - below;
  const auto base = static_cast<int64_t>(below);
  if (fraction < 0.5L) return base;
  if (fraction > 0.5L) return base + 1;
  return (base % 2 == 0) ? base : base + 1;
}
