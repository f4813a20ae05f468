/*
 * Reference-counted nodes let each push share the older stack. Each node counts the stacks and
 * nodes that point to it, and stores the number of nodes from itself down to the bottom.
 */
#include "ui/history.h"

#include <utility>

namespace korvi {

struct History::Node {
  // size is the depth: pushing onto a stack of 3 gives 4, so size() needs no walk.
  Node(Term t, Node* below) : term(std::move(t)), next(below), size(below ? below->size + 1 : 1) {}
  Term term;
  Node* next;
  std::size_t size;
  std::size_t refs = 1;
};

void History::retain(Node* n) noexcept {
  if (n) ++n->refs;
}

History::History(const History& other) noexcept : top_(other.top_) { retain(top_); }

History::History(History&& other) noexcept : top_(std::exchange(other.top_, nullptr)) {}

History& History::operator=(History other) noexcept {
  std::swap(top_, other.top_);
  return *this;
}

History::~History() {
  // Frees the nodes that only this stack holds, down to the first shared one.
  Node* n = top_;
  while (n && --n->refs == 0) {
    Node* below = n->next;
    delete n;
    n = below;
  }
}

std::size_t History::size() const { return top_ ? top_->size : 0; }

History History::push(Term t) const {
  // The new node links to the old top, which counts as one more holder; the new node's own count
  // of 1 belongs to the returned stack.
  retain(top_);
  return History(new Node(std::move(t), top_));
}

// Needs a non-empty stack, as do rest and back.
const Term& History::front() const { return top_->term; }

History History::rest() const {
  retain(top_->next);
  return History(top_->next);
}

const Term& History::back() const {
  const Node* n = top_;
  while (n->next) n = n->next;
  return n->term;
}

}  // namespace korvi
