// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inlining that the compiler must not decide for itself: the element operations are most of the
// algorithms' inner loops, and with two instances of every algorithm in one file GCC stops
// inlining them on its own.
#if defined(_MSC_VER)
#define SORT_ALWAYS_INLINE __forceinline
#elif defined(__GNUC__) || defined(__clang__)
#define SORT_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define SORT_ALWAYS_INLINE inline
#endif
