// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The recursive sorts nest some 24000 calls on the GUI thread, with a message dispatch at the
// bottom. Raises the soft stack limit of the process so that the main thread's stack can grow
// that far in every build, sanitizer builds included. Call it first thing in main().
void RaiseStackLimit();

// Bytes that the calling thread's stack can still grow by below the caller's frame, or the
// largest size_t when the platform does not tell.
size_t StackRoom();
