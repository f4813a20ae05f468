// An immutable list whose tails are shared: adding an item in front costs
// nothing, so outcomes remembered for the tails of one list share its cells.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace korvi::parsing {

template <class T>
class List {
  struct Cell;

 public:
  List() = default;
  List(T head, List tail) : cell_(new Cell{std::move(head), tail.cell_, 1}) { tail.cell_ = nullptr; }
  List(const List& other) : cell_(other.cell_) {
    if (cell_) ++cell_->refs;
  }
  List(List&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  List& operator=(List other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~List() { release(cell_); }

  bool empty() const { return cell_ == nullptr; }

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
    List finish(List rest) {
      *end_ = std::exchange(rest.cell_, nullptr);
      return List(std::exchange(head_, nullptr));
    }

   private:
    Cell* head_ = nullptr;
    Cell** end_ = &head_;
  };

  // After `finish`: the list from the item that `push` gave `link` for.
  static List from(Link link) {
    Cell* c = static_cast<Cell*>(const_cast<void*>(link));
    ++c->refs;
    return List(c);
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
  // Counted without atomics: the cells of a run never meet two threads at once.
  struct Cell {
    T head;
    Cell* tail;
    std::size_t refs;
  };
  // Frees the cells no other list holds, in a loop: lists may be very long.
  static void release(Cell* c) {
    while (c && --c->refs == 0) {
      Cell* next = c->tail;
      delete c;
      c = next;
    }
  }

  explicit List(Cell* c) : cell_(c) {}

  Cell* cell_ = nullptr;
};

}  // namespace korvi::parsing
