// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

// A thread of our own with a stack of a given size, which the recursive sorts need and
// std::thread cannot give. Joined by Join or at the latest by the destructor.
class WorkerThread {
 public:
  // `name` shows in the system's listings of the process's threads (15 bytes at most count).
  WorkerThread(const char* name, size_t stackBytes, std::function<void()> work);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Waits until the work has returned.
  void Join();

  struct Handle;

 private:
  std::unique_ptr<Handle> handle_;
};
