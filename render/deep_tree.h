// Copy, release, comparison and pre-order walks of trees whose nodes hold their children in a
// std::vector, with explicit work lists: a tree a million levels deep must
// not recurse once per level. `kids` maps a node to its child vector (const
// and non-const); `shallow` copies a node without its children.
#pragma once

#include <utility>
#include <vector>

namespace korvi::deep {

// Empties `top`, destroying the subtrees below it level by level: every node
// is moved out and stripped of its children before it dies, so no destructor
// meets a child list.
template <class T, class Kids>
void release(std::vector<T>& top, Kids kids) {
  if (top.empty()) return;
  std::vector<T> pending = std::move(top);
  top.clear();
  while (!pending.empty()) {
    T node = std::move(pending.back());
    pending.pop_back();
    for (T& child : kids(node)) pending.push_back(std::move(child));
    kids(node).clear();
  }
}

// Fills the empty `to` with a copy of `from` and everything below it.
template <class T, class Kids, class Shallow>
void copy(const std::vector<T>& from, std::vector<T>& to, Kids kids, Shallow shallow) {
  std::vector<std::pair<const std::vector<T>*, std::vector<T>*>> work{{&from, &to}};
  while (!work.empty()) {
    auto [src, dst] = work.back();
    work.pop_back();
    dst->reserve(src->size());  // no reallocation below: the pointers stay valid
    for (const T& child : *src) dst->push_back(shallow(child));
    for (std::size_t i = 0; i < src->size(); ++i)
      if (!kids((*src)[i]).empty()) work.push_back({&kids((*src)[i]), &kids((*dst)[i])});
  }
}

// True when the two child lists and all below them are equal; `same`
// compares two nodes without their children.
template <class T, class Kids, class Same>
bool equal(const std::vector<T>& a, const std::vector<T>& b, Kids kids, Same same) {
  std::vector<std::pair<const std::vector<T>*, const std::vector<T>*>> work{{&a, &b}};
  while (!work.empty()) {
    auto [x, y] = work.back();
    work.pop_back();
    if (x->size() != y->size()) return false;
    for (std::size_t i = 0; i < x->size(); ++i) {
      if (!same((*x)[i], (*y)[i])) return false;
      work.push_back({&kids((*x)[i]), &kids((*y)[i])});
    }
  }
  return true;
}

// A node of a tree with the position it stands at.
template <class T, class Pos>
struct Placed {
  const T* box;
  Pos at;
};

// Visits the tree below `root` in pre-order with an explicit stack:
// `visit(node, at, below)` handles one node and fills the empty `below`
// with its children and their positions, in order.
template <class T, class Pos, class Visit>
void preOrder(const T& root, Pos at, Visit visit) {
  std::vector<Placed<T, Pos>> todo{{&root, at}};  // top of the stack is visited next
  std::vector<Placed<T, Pos>> below;
  while (!todo.empty()) {
    Placed<T, Pos> next = todo.back();
    todo.pop_back();
    below.clear();
    visit(*next.box, next.at, below);
    todo.insert(todo.end(), below.rbegin(), below.rend());
  }
}

}  // namespace korvi::deep
