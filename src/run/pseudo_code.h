// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// An algorithm written out in German pseudo-code, as the program runs it: the same loops,
// comparisons and counting points. A watched run's steps name its lines by number, from 1 (see
// ElementOperations::Line), and its kVariable markers name its variables by their place in
// `variables`. UTF-8.
struct PseudoCode {
  std::span<const std::string_view> lines;
  std::span<const std::string_view> variables;

  bool Empty() const { return lines.empty(); }
  // Line `number`, counted from 1, or empty.
  std::string_view Line(uint16_t number) const {
    return number >= 1 && number <= lines.size() ? lines[number - 1u] : std::string_view{};
  }
};

// The pseudo-code of the algorithm numbered `verfahren`, beside the algorithm in its family's file.
PseudoCode PseudoCodeOf(int32_t verfahren);
