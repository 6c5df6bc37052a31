// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/extended.h"

// The general real format with `precision` significant digits: rounded as the decimal number
// the value stands for (a 5 in the first dropped digit away from zero), no trailing zeros, fixed
// notation while the exponent lies within -3..precision, else "dE-n" / "d,ddEn" notation.
std::string FormatGeneral(const Extended& value, int precision, std::string_view decimalSeparator);
