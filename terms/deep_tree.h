// Trees of any depth, walked with explicit work lists: a tree a million
// levels deep must not recurse once per level. `Subtrees` is the child list
// of a node type that copies, compares and destroys itself that way;
// `preOrder` and `postOrder` walk any tree top down and bottom up.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace korvi::deep {

// The child list, left to right, of a tree node type T. `Tree` tells how to
// reach a node's list (`Tree::kids(node)`, const and non-const), how to copy
// a node without its children (`Tree::shallow(node)`) and whether two nodes
// are equal apart from their children (`Tree::same(a, b)`).
template <class T, class Tree>
class Subtrees {
 public:
  Subtrees() = default;
  Subtrees(std::vector<T> items) : items_(std::move(items)) {}
  Subtrees(std::initializer_list<T> items) : items_(items) {}

  Subtrees(const Subtrees& other) { copyFrom(other); }
  Subtrees(Subtrees&& other) noexcept = default;
  Subtrees& operator=(const Subtrees& other) {
    Subtrees copy(other);
    return *this = std::move(copy);
  }
  Subtrees& operator=(Subtrees&& other) noexcept {
    Subtrees old(std::move(*this));  // released with work lists when it dies
    items_ = std::move(other.items_);
    return *this;
  }
  ~Subtrees() { release(); }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + items_.size(); }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + items_.size(); }
  const T* data() const { return items_.data(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  void push_back(T node) { items_.push_back(std::move(node)); }
  void reserve(std::size_t n) { items_.reserve(n); }

  // True when the two lists and everything below them are equal.
  friend bool operator==(const Subtrees& a, const Subtrees& b) {
    std::vector<std::pair<const Subtrees*, const Subtrees*>> work{{&a, &b}};
    while (!work.empty()) {
      auto [x, y] = work.back();
      work.pop_back();
      if (x->size() != y->size()) return false;
      for (std::size_t i = 0; i < x->size(); ++i) {
        if (!Tree::same((*x)[i], (*y)[i])) return false;
        work.push_back({&Tree::kids((*x)[i]), &Tree::kids((*y)[i])});
      }
    }
    return true;
  }

 private:
  // Fills this empty list with a copy of `from` and everything below it.
  void copyFrom(const Subtrees& from) {
    std::vector<std::pair<const Subtrees*, Subtrees*>> work{{&from, this}};
    while (!work.empty()) {
      auto [src, dst] = work.back();
      work.pop_back();
      dst->items_.reserve(src->size());  // no reallocation below: the pointers stay valid
      for (const T& child : *src) dst->items_.push_back(Tree::shallow(child));
      for (std::size_t i = 0; i < src->size(); ++i)
        if (!Tree::kids((*src)[i]).empty())
          work.push_back({&Tree::kids((*src)[i]), &Tree::kids((*dst)[i])});
    }
  }

  // Empties the list, destroying the subtrees below it level by level: every
  // node is moved out and stripped of its children before it dies, so no
  // destructor meets a long chain of child lists.
  void release() {
    if (items_.empty()) return;
    std::vector<T> pending = std::move(items_);
    items_.clear();
    while (!pending.empty()) {
      T node = std::move(pending.back());
      pending.pop_back();
      for (T& child : Tree::kids(node).items_) pending.push_back(std::move(child));
      Tree::kids(node).items_.clear();
    }
  }

  std::vector<T> items_;
};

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

// Builds a result R for every node of the tree below `root`, children before
// their parent, with an explicit stack. `split(node)` gives the node's plan:
// a value with the node's children in `parts[0]` to `parts[count - 1]`, in
// order, and whatever else `join` needs; an absent plan abandons the walk,
// whose result is then absent. `join(node, plan, results)` gives the node's
// result from its children's, in their order.
template <class R, class T, class Split, class Join>
std::optional<R> postOrderWhile(const T& root, Split split, Join join) {
  using Plan = typename decltype(split(root))::value_type;
  struct Frame {
    const T* node;
    Plan plan;
    bool expanded;
  };
  std::optional<Plan> first = split(root);
  if (!first) return std::nullopt;
  std::vector<Frame> stack{{&root, std::move(*first), false}};
  std::vector<R> done;  // finished results waiting for their parent
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (!top.expanded && top.plan.count > 0) {
      top.expanded = true;
      Plan p = top.plan;  // pushing below moves the frames
      // Pushed in reverse, so the children finish in their order.
      for (auto i = p.count; i-- > 0;) {
        std::optional<Plan> child = split(*p.parts[i]);
        if (!child) return std::nullopt;
        stack.push_back({p.parts[i], std::move(*child), false});
      }
      continue;
    }
    Frame frame = std::move(top);
    stack.pop_back();
    auto results = done.end() - static_cast<std::ptrdiff_t>(frame.plan.count);
    R result = join(*frame.node, frame.plan, std::span<R>(results, done.end()));
    done.erase(results, done.end());
    done.push_back(std::move(result));
  }
  return std::move(done.back());
}

// `postOrderWhile` for a `split` that always gives a plan.
template <class R, class T, class Split, class Join>
R postOrder(const T& root, Split split, Join join) {
  auto always = [&split](const T& node) { return std::optional(split(node)); };
  return *postOrderWhile<R>(root, always, join);
}

}  // namespace korvi::deep
