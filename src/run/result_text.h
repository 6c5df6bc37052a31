// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The figures a run shows, with the decimal separator of the user's locale.

// Elapsed milliseconds as seconds: "0 s", "0,016 s", "123,456 s".
std::string TimeText(uint32_t milliseconds, std::string_view decimalSeparator);

// A count in plain digits up to one million, above it in millions: "1000000", "1,235 Mill.".
std::string CountText(int64_t count, std::string_view decimalSeparator);

// The algorithm number behind the TAB of a list item text; a negative number gives 0.
int32_t AlgorithmNumber(std::string_view itemText);
