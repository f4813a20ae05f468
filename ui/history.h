// The terms that preceded the current one, most recent first.
//
// A persistent stack: pushing shares the whole older stack, so every
// `SimulatorState` value keeps its own history at the cost of one node per
// step. Releasing a stack a million entries long runs in a loop, not by
// recursion.
#pragma once

#include <cstddef>

#include "terms/term.h"

namespace korvi {

class History {
 public:
  History() = default;
  History(const History& other) noexcept;
  History(History&& other) noexcept;
  History& operator=(History other) noexcept;
  ~History();

  bool empty() const { return top_ == nullptr; }
  std::size_t size() const;

  // The stack with `t` on top of this one.
  History push(Term t) const;
  // Only on a non-empty stack: the most recent term, the stack below it,
  // and the oldest term (the one a load installed).
  const Term& front() const;
  History rest() const;
  const Term& back() const;

 private:
  struct Node;
  explicit History(Node* top) noexcept : top_(top) {}
  static void retain(Node* n) noexcept;
  Node* top_ = nullptr;
};

}  // namespace korvi
