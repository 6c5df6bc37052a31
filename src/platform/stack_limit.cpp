#include "platform/stack_limit.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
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
