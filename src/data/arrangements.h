// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The arrangements GenerateValues knows, by number, as "Vorsortierung" offers them (UTF-8).
inline constexpr std::array<std::string_view, 8> kArrangementNames{
    "unsortiert",           "entgegengesetzt",    "vorsortiert",        "1.Hälfte vorsortiert",
    "2.Hälfte vorsortiert", "Drittel unsortiert", "Hälfte vorsortiert", "alternierend"};
