// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/worker_thread.h"

#include <stdexcept>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>

// Runs one function on a system thread with a stack size the caller sets, over pthreads or the
// Win32 API. The constructor keeps the work in a heap-allocated Handle and gives the new thread a
// raw pointer into it, so the Handle must outlive the work. The destructor therefore goes through
// Join, which waits for the thread, before the Handle is freed.
struct WorkerThread::Handle {
  std::string name;
  std::function<void()> work;
  pthread_t thread{};
  bool joinable = false;
};

namespace {

void* RunWork(void* opaque) {
  auto* handle = static_cast<WorkerThread::Handle*>(opaque);
#if defined(__APPLE__)
  // macOS lets a thread name only itself, so the naming happens here and not in the constructor.
  pthread_setname_np(handle->name.c_str());
#elif defined(__linux__)
  pthread_setname_np(pthread_self(), handle->name.c_str());
#endif
  handle->work();
  return nullptr;
}

}  // namespace

WorkerThread::WorkerThread(const char* name, size_t stackBytes, std::function<void()> work)
    : handle_(std::make_unique<Handle>()) {
  // Linux rejects a name longer than 15 bytes outright instead of shortening it: a 20-byte name
  // keeps its first 15 here.
  handle_->name = std::string(name).substr(0, 15);
  handle_->work = std::move(work);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stackBytes);
  const int failed = pthread_create(&handle_->thread, &attributes, RunWork, handle_.get());
  pthread_attr_destroy(&attributes);
  // A throwing constructor runs no destructor, so no Join follows; handle_ still frees the Handle.
  if (failed != 0) throw std::runtime_error("no thread could be started");
  handle_->joinable = true;
}

void WorkerThread::Join() {
  if (!handle_->joinable) return;
  pthread_join(handle_->thread, nullptr);
  handle_->joinable = false;
}

#elif defined(_WIN32)
#include <windows.h>

struct WorkerThread::Handle {
  std::function<void()> work;
  HANDLE thread = nullptr;
};

namespace {

DWORD WINAPI RunWork(LPVOID handle) {
  static_cast<std::function<void()>*>(handle)->operator()();
  return 0;
}

// Windows 10 names threads from version 1607 on; looked up, so that the program starts on the
// versions before it too, with its threads unnamed there.
void NameThread(HANDLE thread, const char* name) {
  using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  const auto setDescription = reinterpret_cast<SetDescription>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetThreadDescription")));
  if (setDescription == nullptr) return;
  // The names are ASCII.
  const std::string narrow(name);
  const std::wstring wide(narrow.begin(), narrow.end());
  setDescription(thread, wide.c_str());
}

}  // namespace

WorkerThread::WorkerThread(const char* name, size_t stackBytes, std::function<void()> work)
    : handle_(std::make_unique<Handle>()) {
  handle_->work = std::move(work);
  // Without the flag, stackBytes would set the memory committed at the start, not the address
  // space reserved for the stack to grow into.
  handle_->thread = CreateThread(nullptr, stackBytes, RunWork, &handle_->work,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (handle_->thread == nullptr) throw std::runtime_error("no thread could be started");
  NameThread(handle_->thread, name);
}

void WorkerThread::Join() {
  if (handle_->thread == nullptr) return;
  WaitForSingleObject(handle_->thread, INFINITE);
  CloseHandle(handle_->thread);
  // Makes a second Join, such as the destructor's, return at once instead of waiting on a closed
  // handle.
  handle_->thread = nullptr;
}

#endif

WorkerThread::~WorkerThread() {
  Join();
}
