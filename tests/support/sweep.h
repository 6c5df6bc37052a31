// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The step of the exhaustive sweeps over inputs: every input in a plain build, every seventh
// under the sanitizers, which make them several times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int32_t kSweepStride = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int32_t kSweepStride = 7;
#else
inline constexpr int32_t kSweepStride = 1;
#endif
#else
inline constexpr int32_t kSweepStride = 1;
#endif
