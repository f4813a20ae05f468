#include "parser/deep_stack.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <system_error>

namespace korvi::detail {

namespace {

// Room kept free below the current frame: more than any stretch of code
// between two checks needs, GMP's temporary buffers included.
constexpr std::size_t kReserve = std::size_t{1} << 20;
// Size of each fresh stack; pages are only committed when touched.
constexpr std::size_t kFreshStackSize = std::size_t{512} << 20;

std::uintptr_t currentStackLimit() noexcept {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  void* low = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attr, &low, &size);
  pthread_attr_destroy(&attr);
  return reinterpret_cast<std::uintptr_t>(low) + kReserve;
}

// The lowest address this thread's stack may reach before switching; each
// thread learns its own bounds once.
thread_local const std::uintptr_t stackLimit = currentStackLimit();

}  // namespace

bool stackIsLow() noexcept {
  char here;
  return reinterpret_cast<std::uintptr_t>(&here) < stackLimit;
}

void runOnFreshStack(const std::function<void()>& body) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kFreshStackSize);
  pthread_t thread;
  auto trampoline = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  int rc = pthread_create(&thread, &attr, trampoline, const_cast<std::function<void()>*>(&body));
  pthread_attr_destroy(&attr);
  if (rc != 0) throw std::system_error(rc, std::generic_category(), "no thread for a deep stack");
  pthread_join(thread, nullptr);
}

}  // namespace korvi::detail
