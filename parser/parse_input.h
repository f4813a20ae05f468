// The state of one parser run: the text, the error values and their merge,
// and the tables of remembered outcomes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "parser/parse_error.h"

namespace korvi::parsing {

// A place in the text: the index of a code point. Within one run the index
// orders places exactly as line and column do, since every character moves
// one of them forward; line and column are worked out only for display.
using Pos = std::size_t;
inline constexpr Pos kNowhere = std::numeric_limits<Pos>::max();

struct MessageNode;

// An error value: its place, whether it has any message, and the messages.
// Which outcome a parser has never depends on the texts of messages, only
// on places and on whether messages exist; so a run builds the texts only at
// the one place where it needs them (see `run`), and elsewhere keeps the flag.
struct Error {
  Pos pos = 0;
  bool known = false;
  const MessageNode* messages = nullptr;
};

// Messages in order, as a tree of joins so that a merge costs nothing.
struct MessageNode {
  Message message;                      // a leaf when `left` is null
  const MessageNode* left = nullptr;
  const MessageNode* right = nullptr;
};

// Memo tables are one per remembering parser, found by their slot number.
using MemoSlot = std::size_t;

class MemoTableBase {
 public:
  virtual ~MemoTableBase() = default;
};

// Outcomes of one parser by position; several positions may share one entry.
template <class R>
class MemoTable : public MemoTableBase {
 public:
  explicit MemoTable(std::size_t positions) : index_(positions, 0) {}
  const R* find(Pos p) const { return index_[p] ? &entries_[index_[p] - 1] : nullptr; }
  std::uint32_t add(R r) {
    entries_.push_back(std::move(r));
    return static_cast<std::uint32_t>(entries_.size());
  }
  void point(Pos p, std::uint32_t entry) { index_[p] = entry; }

 private:
  std::vector<std::uint32_t> index_;  // entry number + 1, or 0 for none
  std::deque<R> entries_;
};

class Input {
 public:
  // `collectAt`: the one place whose messages are built (kNowhere: none).
  Input(std::u32string_view text, bool remember, Pos collectAt)
      : text_(text), remember_(remember), collectAt_(collectAt) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  Pos size() const { return text_.size(); }
  bool atEnd(Pos p) const { return p >= text_.size(); }
  char32_t at(Pos p) const { return text_[p]; }
  // The character at `p` as a text of the run (empty at the end).
  std::u32string_view charAt(Pos p) const { return atEnd(p) ? std::u32string_view{} : text_.substr(p, 1); }
  std::u32string_view slice(Pos from, Pos to) const { return text_.substr(from, to - from); }

  Error unknown(Pos p) const { return {p, false, nullptr}; }
  Error error(Pos p, std::initializer_list<Message> messages) {
    if (p != collectAt_) return {p, messages.size() > 0, nullptr};
    return collected(p, messages);
  }
  // The earlier error `a` merged with the later `b`.
  Error merge(const Error& a, const Error& b) {
    if (!b.known && a.known) return a;
    if (!a.known && b.known) return b;
    if (a.pos != b.pos) return a.pos > b.pos ? a : b;
    return {a.pos, a.known, join(a.messages, b.messages)};
  }
  // All expected items of `e` replaced by `label`, put first.
  Error relabel(const Error& e, Text label) {
    if (e.pos != collectAt_) return {e.pos, true, nullptr};
    return relabelled(e, label);
  }
  std::vector<Message> messagesOf(const Error& e) const;

  bool remembers() const { return remember_; }
  // Places (with a link) that remembering parsers note while they run, kept
  // as a stack: each pops what it pushed before it returns.
  std::vector<std::pair<Pos, const void*>>& notes() { return notes_; }
  template <class R>
  MemoTable<R>& table(MemoSlot slot) {
    if (tables_.size() <= slot) tables_.resize(slot + 1);
    if (!tables_[slot]) tables_[slot] = std::make_unique<MemoTable<R>>(size() + 1);
    return static_cast<MemoTable<R>&>(*tables_[slot]);
  }

 private:
  Error collected(Pos p, std::initializer_list<Message> messages);
  Error relabelled(const Error& e, Text label);
  const MessageNode* leaf(Message m);
  const MessageNode* join(const MessageNode* a, const MessageNode* b) {
    if (!a) return b;
    if (!b) return a;
    return joined(a, b);
  }
  const MessageNode* joined(const MessageNode* a, const MessageNode* b);

  std::u32string_view text_;
  bool remember_;
  Pos collectAt_;
  std::deque<MessageNode> nodes_;  // lives as long as the run
  std::vector<std::unique_ptr<MemoTableBase>> tables_;
  std::vector<std::pair<Pos, const void*>> notes_;
};

}  // namespace korvi::parsing
