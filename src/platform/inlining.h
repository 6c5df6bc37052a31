// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inlining that the compiler must not decide for itself: the element operations are most of the
// algorithms' inner loops, and with two instances of every algorithm in one file GCC stops
// inlining them on its own; and where an inlined operation costs more than a call, a call it
// stays.
#if defined(_MSC_VER)
#define SORT_ALWAYS_INLINE __forceinline
#define SORT_NEVER_INLINE inline __declspec(noinline)
#elif defined(__GNUC__) || defined(__clang__)
#define SORT_ALWAYS_INLINE inline __attribute__((always_inline))
#define SORT_NEVER_INLINE inline __attribute__((noinline))
#else
#define SORT_ALWAYS_INLINE inline
#define SORT_NEVER_INLINE inline
#endif
