// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stack_limit.h"

#include <cstdint>
#include <limits>

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>
#include <sys/resource.h>
#endif
#if defined(_WIN32)
// Else MSVC's windows.h defines min and max as macros, in C++ too, and numeric_limits' max()
// below would not compile.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
#if defined(_MSC_VER)
#include <intrin.h>
#endif

void RaiseStackLimit() {
#if defined(__unix__) || defined(__APPLE__)
  // The main thread's stack grows on demand up to the soft limit; the kernel keeps at least
  // 128 MiB free below it, so a limit within that needs no restart of the process.
  constexpr rlim_t kWanted = rlim_t{120} * 1024 * 1024;
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < kWanted) {
    limit.rlim_cur =
        (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= kWanted) ? kWanted : limit.rlim_max;
    setrlimit(RLIMIT_STACK, &limit);
  }
#endif
}

namespace {

// The lowest address the calling thread's stack may reach, or 0 when unknown.
uintptr_t StackBottom() {
#if defined(__APPLE__)
  pthread_t self = pthread_self();
  return reinterpret_cast<uintptr_t>(pthread_get_stackaddr_np(self)) -
         pthread_get_stacksize_np(self);
#elif defined(__unix__)
  // For the main thread this reflects the current soft limit, the raised one included.
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  size_t size = 0;
  const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
  pthread_attr_destroy(&attributes);
  return known ? reinterpret_cast<uintptr_t>(lowest) : 0;
#elif defined(_WIN32)
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  return low;
#else
  return 0;
#endif
}

}  // namespace

size_t StackRoom() {
  const uintptr_t bottom = StackBottom();
  if (bottom == 0) return std::numeric_limits<size_t>::max();
#if defined(_MSC_VER)
  const auto here = reinterpret_cast<uintptr_t>(_AddressOfReturnAddress());
#else
  // The frame itself, not a local's address, which a sanitizer may place on a heap stack.
  const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#endif
  return here > bottom ? here - bottom : 0;
}
