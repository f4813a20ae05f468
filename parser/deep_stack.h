// Recursion over terms of any depth.
//
// Recursive functions over terms call `withDeepStack` at each level. While
// the thread's stack has room it just calls the function; when the stack is
// nearly used up it runs the rest of the recursion on a fresh thread with a
// large stack and waits for it. A term a million levels deep thus recurses
// over a few chained stacks instead of overflowing one.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace korvi {

namespace detail {
bool stackIsLow() noexcept;
void runOnFreshStack(const std::function<void()>& body);
}  // namespace detail

template <class F>
decltype(auto) withDeepStack(F&& f) {
  using R = std::invoke_result_t<F&>;
  if (!detail::stackIsLow()) return std::forward<F>(f)();
  std::exception_ptr failure;
  if constexpr (std::is_void_v<R>) {
    detail::runOnFreshStack([&] {
      try {
        f();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    if (failure) std::rethrow_exception(failure);
  } else {
    std::optional<std::remove_reference_t<R>> result;
    detail::runOnFreshStack([&] {
      try {
        result.emplace(f());
      } catch (...) {
        failure = std::current_exception();
      }
    });
    if (failure) std::rethrow_exception(failure);
    return std::remove_reference_t<R>(std::move(*result));
  }
}

}  // namespace korvi
