// An immutable list whose tails are shared: adding an item in front costs one
// cell and shares the whole list behind it, so many lists that grew from one
// another (the states of a run, the outcomes of a parse) share their cells.
// Releasing a list a million cells long runs in a loop, not by recursion.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace korvi {

template <class T>
class PersistentList {
  struct Cell;

 public:
  PersistentList() = default;
  PersistentList(T head, PersistentList tail)
      : cell_(new Cell{std::move(head), std::exchange(tail.cell_, nullptr), 1}) {}
  PersistentList(const PersistentList& other) noexcept : cell_(other.cell_) {
    if (cell_) ++cell_->refs;
  }
  PersistentList(PersistentList&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  PersistentList& operator=(PersistentList other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~PersistentList() { release(cell_); }

  bool empty() const { return cell_ == nullptr; }

  // The list with `x` in front of this one.
  PersistentList push(T x) const { return PersistentList(std::move(x), *this); }

  // Only on a non-empty list: the first item, the list behind it, the last item.
  const T& front() const { return cell_->head; }
  PersistentList rest() const {
    if (cell_->tail) ++cell_->tail->refs;
    return PersistentList(cell_->tail);
  }
  const T& back() const {
    const Cell* c = cell_;
    while (c->tail) c = c->tail;
    return c->head;
  }

  // Counts the cells: linear in the length.
  std::size_t size() const {
    std::size_t n = 0;
    for (const Cell* c = cell_; c; c = c->tail) ++n;
    return n;
  }

  // A place in a list under construction, from which its tail can be had.
  using Link = const void*;

  // Builds a list front to back.
  class Builder {
   public:
    Builder() = default;
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() {
      if (head_) release(head_);
    }
    Link push(T x) {
      Cell* c = new Cell{std::move(x), nullptr, 1};
      *end_ = c;
      end_ = &c->tail;
      return c;
    }
    // The items pushed, followed by `rest`.
    PersistentList finish(PersistentList rest) {
      *end_ = std::exchange(rest.cell_, nullptr);
      return PersistentList(std::exchange(head_, nullptr));
    }

   private:
    Cell* head_ = nullptr;
    Cell** end_ = &head_;
  };

  // After `finish`: the list from the item that `push` gave `link` for.
  static PersistentList from(Link link) {
    Cell* c = static_cast<Cell*>(const_cast<void*>(link));
    ++c->refs;
    return PersistentList(c);
  }

  // Reads the items front to back: for (const T& x : list).
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    explicit Iterator(const void* c) : cell_(static_cast<const Cell*>(c)) {}
    const T& operator*() const { return cell_->head; }
    Iterator& operator++() {
      cell_ = cell_->tail;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return cell_ != other.cell_; }

   private:
    const Cell* cell_;
  };
  Iterator begin() const { return Iterator(cell_); }
  Iterator end() const { return Iterator(nullptr); }

 private:
  // Counted without atomics, as terms are: a list belongs to one thread at a time.
  struct Cell {
    T head;
    Cell* tail;
    std::size_t refs;
  };
  // Frees the cells no other list holds, down to the first shared one.
  static void release(Cell* c) noexcept {
    while (c && --c->refs == 0) {
      Cell* next = c->tail;
      delete c;
      c = next;
    }
  }

  explicit PersistentList(Cell* c) noexcept : cell_(c) {}

  Cell* cell_ = nullptr;
};

}  // namespace korvi
