// A small parser-combinator library, knowing nothing of any grammar.
//
// A parser is an object with `using Value = T;`, a call operator
// `Reply<T>(Input&, Pos) const` and a start test `bool mayStart(char32_t)`.
// Running it at a place of the text gives one of four outcomes: success or
// failure, each after consuming input or not. A success carries its value,
// where it stopped and a pending error: what it tried last and could not read
// there, which joins later failures at the same place. Combinators take
// parsers by value and return new ones.
//
// The start test may answer false only when the parser, at a place holding
// that character (kEndOfText at the end), fails without consuming, with an
// error at that place that has messages. A choice does not run such an
// alternative: where messages are not built, that failure is known without
// it; where they are, every alternative runs.
#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "parser/parse_input.h"
#include "terms/deep_stack.h"
#include "terms/persistent_list.h"

namespace korvi::parsing {

// The results of repetitions: lists whose tails are shared, so outcomes
// remembered for the tails of one list share its cells.
template <class T>
using List = PersistentList<T>;

struct Unit {};

template <class T>
struct Reply {
  bool ok = false;
  bool consumed = false;
  Pos next = 0;  // where a success stopped
  std::optional<T> value;
  Error error;  // the failure's error, or a success's pending error
};

template <class T>
Reply<T> success(bool consumed, Pos next, T value, Error pending) {
  return {true, consumed, next, std::move(value), pending};
}

template <class T>
Reply<T> failure(bool consumed, Error error) {
  return {false, consumed, 0, std::nullopt, error};
}

template <class P>
using ValueOf = typename P::Value;

// The characters a parser may begin with: the ASCII ones and the end of the
// text are listed; any other character may begin anything.
class Starts {
 public:
  static Starts any() { return Starts(std::bitset<129>().set()); }
  template <class Pred>
  static Starts where(Pred pred) {
    std::bitset<129> set;
    for (char32_t c = 0; c < 128; ++c) set[c] = pred(c);
    set[128] = pred(kEndOfText);
    return Starts(set);
  }
  bool may(char32_t c) const { return c == kEndOfText ? set_[128] : c >= 128 || set_[c]; }
  Starts operator|(const Starts& other) const { return Starts(set_ | other.set_); }

 private:
  explicit Starts(std::bitset<129> set) : set_(set) {}
  std::bitset<129> set_;
};

// Wraps a function of (Input&, Pos) as a parser of T.
template <class T, class F>
struct Parser {
  using Value = T;
  F run;
  Starts starts;
  Reply<T> operator()(Input& in, Pos at) const { return run(in, at); }
  bool mayStart(char32_t c) const { return starts.may(c); }
  Starts startSet() const { return starts; }
};

template <class T, class F>
Parser<T, F> parser(F f, Starts starts = Starts::any()) {
  return {std::move(f), starts};
}

// --- How outcomes combine --------------------------------------------------

// `then` ran where the successful `first` stopped: their outcome in sequence.
// Once `then` consumes, `first`'s pending error is dropped.
template <class A, class B>
Reply<B> sequenced(Input& in, const Reply<A>& first, Reply<B> then) {
  if (then.consumed) return then;
  then.error = in.merge(first.error, then.error);
  then.consumed = first.consumed;
  return then;
}

// `second` ran at the place where an alternative failed without consuming,
// with error `first`.
template <class T>
Reply<T> orElse(Input& in, const Error& first, Reply<T> second) {
  if (second.consumed) return second;
  second.error = in.merge(first, second.error);
  return second;
}

// --- Primitives --------------------------------------------------------------

// One character that satisfies `pred`. Its value is nothing: what a
// grammar keeps of the text it reads is taken with `sliceOf`.
template <class Pred>
auto satisfy(Pred pred) {
  return parser<Unit>([pred](Input& in, Pos at) -> Reply<Unit> {
    if (!in.atEnd(at) && pred(in.at(at))) return success(true, at + 1, Unit{}, in.unknown(at + 1));
    Text found = in.atEnd(at) ? Text::verbatim({}) : Text::string(in.charAt(at));
    return failure<Unit>(false, in.error(at, {{MessageKind::SysUnexpect, found}}));
  }, Starts::where([pred](char32_t c) { return c != kEndOfText && pred(c); }));
}

// Replaces what `p` expects when it fails, or stops, without consuming.
template <class P>
auto label(P p, Text text) {
  return parser<ValueOf<P>>([p, text](Input& in, Pos at) {
    auto r = p(in, at);
    if (!r.consumed && (!r.ok || r.error.known)) r.error = in.relabel(r.error, text);
    return r;
  }, p.startSet());
}

// One given character; `c` is a literal of one character, such as U"(".
inline auto character(std::u32string_view c) {
  return label(satisfy([ch = c[0]](char32_t x) { return x == ch; }), Text::string(c));
}

// A literal text, matched character by character. A failure lies at the
// start of the text, and has consumed when some of its characters matched.
inline auto literal(std::u32string_view w) {
  return parser<Unit>([w](Input& in, Pos at) -> Reply<Unit> {
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (in.atEnd(at + i) || in.at(at + i) != w[i]) {
        Text found = in.atEnd(at + i) ? Text::verbatim({}) : Text::string(in.charAt(at + i));
        return failure<Unit>(i > 0, in.error(at, {{MessageKind::Expect, Text::string(w)},
                                                  {MessageKind::SysUnexpect, found}}));
      }
    }
    return success(true, at + w.size(), Unit{}, in.unknown(at + w.size()));
  }, Starts::where([first = w[0]](char32_t c) { return c == first; }));
}

// Succeeds at the end of the text only.
inline auto endOfInput() {
  return parser<Unit>([](Input& in, Pos at) -> Reply<Unit> {
    if (in.atEnd(at)) return success(false, at, Unit{}, in.unknown(at));
    return failure<Unit>(false, in.error(at, {{MessageKind::Expect, Text::verbatim(U"end of input")},
                                              {MessageKind::Unexpect, Text::character(in.charAt(at))}}));
  }, Starts::where([](char32_t c) { return c == kEndOfText; }));
}

// A fixed outcome without consuming: a value, or a failure with a plain
// message. Both have the same type, so a choice made on a value (`andThen`)
// can give either.
template <class T>
struct Const {
  using Value = T;
  std::optional<T> value;
  std::u32string_view failText;
  Reply<T> operator()(Input& in, Pos at) const {
    if (value) return success(false, at, *value, in.unknown(at));
    return failure<T>(false, in.error(at, {{MessageKind::Plain, Text::verbatim(failText)}}));
  }
  bool mayStart(char32_t) const { return true; }
  Starts startSet() const { return Starts::any(); }
};

template <class T>
Const<T> pure(T value) {
  return {std::move(value), {}};
}

template <class T>
Const<T> failWith(std::u32string_view text) {
  return {std::nullopt, text};
}

// --- Combinators -------------------------------------------------------------

// `p`'s value turned by `f`.
template <class P, class F>
auto map(P p, F f) {
  using T = std::invoke_result_t<const F&, ValueOf<P>>;
  return parser<T>([p, f](Input& in, Pos at) -> Reply<T> {
    auto r = p(in, at);
    if (!r.ok) return failure<T>(r.consumed, r.error);
    return success(r.consumed, r.next, f(std::move(*r.value)), r.error);
  }, p.startSet());
}

// `p`, then the parser that `k` makes of its value (and the input).
template <class P, class K>
auto andThen(P p, K k) {
  using Q = std::invoke_result_t<const K&, Input&, const ValueOf<P>&>;
  using T = ValueOf<Q>;
  return parser<T>([p, k](Input& in, Pos at) -> Reply<T> {
    auto r = p(in, at);
    if (!r.ok) return failure<T>(r.consumed, r.error);
    return sequenced(in, r, k(in, *r.value)(in, r.next));
  }, p.startSet());
}

namespace detail {

template <class V>
auto kept(std::optional<V>& v) {
  if constexpr (std::is_same_v<V, Unit>) {
    return std::tuple<>();
  } else {
    return std::tuple<V>(std::move(*v));
  }
}

// Runs the parsers one after the other, each where the previous stopped,
// keeping the values and the combined consumption and error in `state`.
template <class Parsers, class Values, std::size_t... I>
bool runInSequence(Input& in, Pos& at, bool& consumed, Error& error, const Parsers& ps, Values& values,
                   std::index_sequence<I...>) {
  bool first = true;
  auto step = [&](const auto& p, auto& slot) {
    auto r = p(in, at);
    if (first || r.consumed) {
      consumed = consumed || r.consumed;
      error = r.error;
    } else {
      error = in.merge(error, r.error);
    }
    first = false;
    if (!r.ok) return false;
    at = r.next;
    slot = std::move(r.value);
    return true;
  };
  return (step(std::get<I>(ps), std::get<I>(values)) && ...);
}

}  // namespace detail

// The parsers in sequence; `f` builds the result from their values, those
// of type Unit left out.
template <class F, class... P>
auto seq(F f, P... ps) {
  using Values = std::tuple<std::optional<ValueOf<P>>...>;
  using Kept = decltype(std::tuple_cat(detail::kept(std::declval<std::optional<ValueOf<P>>&>())...));
  using T = decltype(std::apply(f, std::declval<Kept>()));
  return parser<T>([f, ps = std::make_tuple(ps...)](Input& in, Pos start) -> Reply<T> {
    Values values;
    Pos at = start;
    bool consumed = false;
    Error error = in.unknown(start);
    if (!detail::runInSequence(in, at, consumed, error, ps, values, std::index_sequence_for<P...>{}))
      return failure<T>(consumed, error);
    Kept kept = std::apply([](auto&... v) { return std::tuple_cat(detail::kept(v)...); }, values);
    return success(consumed, at, std::apply(f, std::move(kept)), error);
  }, std::get<0>(std::make_tuple(ps...)).startSet());
}

// The parsers in sequence, their values dropped.
template <class... P>
auto sequence(P... ps) {
  return seq([](auto&&...) { return Unit{}; }, map(ps, [](auto&&) { return Unit{}; })...);
}

// Ordered choice: the first alternative that succeeds or consumes decides;
// the errors of those that failed without consuming are merged in order.
template <class P, class... Q>
auto choice(P p, Q... qs) {
  using T = ValueOf<P>;
  static_assert((std::is_same_v<T, ValueOf<Q>> && ...), "alternatives give one type");
  auto alternatives = std::make_tuple(p, qs...);
  return parser<T>([alternatives](Input& in, Pos at) -> Reply<T> {
    char32_t c = in.next(at);
    bool skips = !in.collectsAt(at);
    auto tried = [&](const auto& q) {
      if (skips && !q.mayStart(c)) return failure<T>(false, in.known(at));
      return q(in, at);
    };
    Reply<T> r = tried(std::get<0>(alternatives));
    if (r.ok || r.consumed) return r;
    auto decides = [&](const auto& q) {
      r = orElse(in, r.error, tried(q));
      return r.ok || r.consumed;
    };
    std::apply([&](const auto&, const auto&... q) { (decides(q) || ...); }, alternatives);
    return r;
  }, (p.startSet() | ... | qs.startSet()));
}

// Backtracking: a failure after consuming becomes one without consuming;
// its error keeps its place.
template <class P>
auto attempt(P p) {
  return parser<ValueOf<P>>([p](Input& in, Pos at) {
    in.enterBacktracking();
    auto r = p(in, at);
    in.leaveBacktracking();
    if (!r.ok) r.consumed = false;
    return r;
  }, p.startSet());
}

// The stretch of text that `p` read, as its value (a view of the text of
// the run).
template <class P>
auto sliceOf(P p) {
  using V = std::u32string_view;
  return parser<V>([p](Input& in, Pos at) -> Reply<V> {
    auto r = p(in, at);
    if (!r.ok) return failure<V>(r.consumed, r.error);
    return success(r.consumed, r.next, in.slice(at, r.next), r.error);
  }, p.startSet());
}

// Zero or more of `p`, values dropped. The first failure without consuming
// ends it, and its error alone is pending; a failure after consuming fails
// it. (A success of `p` without consuming also ends it, so it cannot loop.)
// With a slot, the outcome from every place it passed is remembered (while
// a backtracking parser runs): a repetition that reaches one of them later
// takes the rest from there.
template <class P>
auto skipMany(P p, std::optional<MemoSlot> tails = std::nullopt) {
  using R = Reply<Unit>;
  return parser<Unit>([p, tails](Input& in, Pos at) -> R {
    MemoTable<R>* memo = tails && in.remembers() ? &in.table<R>(*tails) : nullptr;
    bool record = memo && in.records();
    auto& passed = in.notes();
    std::size_t base = passed.size();
    Pos q = at;
    R end;
    for (;;) {
      if (memo && memo->find(q)) {
        end = *memo->find(q);
        break;
      }
      auto r = p(in, q);
      if (!r.ok || !r.consumed) {
        end = r.ok || !r.consumed ? success(false, q, Unit{}, r.error) : failure<Unit>(true, r.error);
        if (record) memo->point(q, memo->add(end));
        break;
      }
      if (record) passed.push_back({q, nullptr});
      q = r.next;
    }
    if (q == at) return end;
    R fromEarlier = end.ok ? success(true, end.next, Unit{}, end.error) : failure<Unit>(true, end.error);
    if (record && passed.size() > base) {
      auto entry = memo->add(fromEarlier);
      for (std::size_t i = base; i < passed.size(); ++i) memo->point(passed[i].first, entry);
      passed.resize(base);
    }
    return fromEarlier;
  });
}

// One or more of `p`.
template <class P>
auto skipMany1(P p, std::optional<MemoSlot> tails = std::nullopt) {
  return sequence(p, skipMany(p, tails));
}

// One or more of `p`, separated by `sep`, with an optional `sep` after the
// last. Its outcome is that of the recursive definition
//   list = p >>= \x -> ((sep >> (list <|> return [])) >>= \xs -> return (x : xs)) <|> return [x]
// read with a loop. Once an item consumed, the outcome of `list` there is
// also that of `list` at every item before it (only the values differ); so
// the loop keeps the details of the items from the last one that consumed,
// and combines those back to front.
// With a slot, the outcome of `list` at each item is remembered (while a
// backtracking parser runs), so reading the list again from any of its
// items costs nothing.
template <class P, class S>
auto sepEndBy1(P p, S sep, std::optional<MemoSlot> tails = std::nullopt) {
  using T = ValueOf<P>;
  using R = Reply<List<T>>;
  // One item as read, without its value.
  struct Item {
    Pos at;
    Reply<Unit> x;
    Reply<Unit> sep;
  };
  auto bare = [](const auto& r) { return Reply<Unit>{r.ok, r.consumed, r.next, std::nullopt, r.error}; };
  // The outcome of `list` at one item, from that of `list` after its
  // separator (when the separator succeeded).
  auto atItem = [](Input& in, const Item& it, const std::optional<R>& after) -> R {
    Pos r = it.x.next;
    R rest;
    if (!it.sep.ok) {
      rest = it.sep.consumed ? failure<List<T>>(true, it.sep.error)
                             : success(false, r, List<T>(), in.merge(it.sep.error, in.unknown(r)));
    } else {
      Pos s = it.sep.next;
      R more = after->ok || after->consumed
                   ? R{after->ok, after->consumed, after->next, List<T>(), after->error}
                   : success(false, s, List<T>(), in.merge(after->error, in.unknown(s)));
      R withSep = sequenced(in, it.sep, std::move(more));
      rest = withSep.ok || withSep.consumed
                 ? std::move(withSep)
                 : success(false, r, List<T>(), in.merge(withSep.error, in.unknown(r)));
    }
    return sequenced(in, it.x, std::move(rest));
  };
  return parser<List<T>>([p, sep, tails, bare, atItem](Input& in, Pos at) -> R {
    MemoTable<R>* memo = tails && in.remembers() ? &in.table<R>(*tails) : nullptr;
    bool record = memo && in.records();
    typename List<T>::Builder values;
    auto& starts = in.notes();  // every item's place and link, to remember
    std::size_t base = starts.size();
    // The window: the last item that consumed, and those after it.
    std::optional<Item> lastConsuming;
    std::vector<Item> after_;
    std::size_t count = 0;
    std::optional<R> after;  // `list` after the last separator read
    for (Pos q = at;;) {
      if (memo && memo->find(q)) {
        after = *memo->find(q);
        break;
      }
      Reply<T> x = p(in, q);
      if (!x.ok) {
        after = failure<List<T>>(x.consumed, x.error);
        if (record) memo->point(q, memo->add(*after));
        break;
      }
      Reply<ValueOf<S>> s = sep(in, x.next);
      Item item{q, bare(x), bare(s)};
      if (x.consumed) {
        lastConsuming = std::move(item);
        after_.clear();
      } else {
        after_.push_back(std::move(item));
      }
      auto link = values.push(std::move(*x.value));
      if (record) starts.push_back({q, link});
      ++count;
      if (!s.ok) break;
      q = s.next;
    }
    if (count == 0) return std::move(*after);
    List<T> all = values.finish(after && after->ok ? *after->value : List<T>());
    auto remember = [&](std::size_t item) {
      R entry = *after;
      if (entry.ok) entry.value = List<T>::from(starts[base + item].second);
      memo->point(starts[base + item].first, memo->add(std::move(entry)));
    };
    // Back to front over the window; the items before it share the outcome
    // at its first item.
    std::size_t window = after_.size() + (lastConsuming ? 1 : 0);
    std::size_t first = count - window;
    for (std::size_t i = window; i-- > 0;) {
      const Item& it = lastConsuming ? (i == 0 ? *lastConsuming : after_[i - 1]) : after_[i];
      after = atItem(in, it, after);
      if (record) remember(first + i);
    }
    for (std::size_t j = 0; record && j < first; ++j) remember(j);
    starts.resize(base);
    if (after->ok) after->value = std::move(all);
    return std::move(*after);
  }, p.startSet());
}

// A parser that can be referred to before it is defined, for grammars that
// call themselves.
template <class T>
class Rule {
 public:
  using Value = T;
  Rule() = default;
  Rule(const Rule&) = delete;
  Rule& operator=(const Rule&) = delete;

  template <class P>
  void define(P p) {
    starts_ = p.startSet();
    body_ = std::move(p);
  }
  Reply<T> operator()(Input& in, Pos at) const { return body_(in, at); }
  // Before the rule is defined it may start with anything.
  bool mayStart(char32_t c) const { return starts_.may(c); }
  Starts startSet() const { return starts_; }

 private:
  std::function<Reply<T>(Input&, Pos)> body_;
  Starts starts_ = Starts::any();
};

// A reference to a rule, to put into other parsers; its start test is the
// rule's at the time it runs.
template <class T>
struct RuleRef {
  using Value = T;
  const Rule<T>* rule;
  Reply<T> operator()(Input& in, Pos at) const { return (*rule)(in, at); }
  bool mayStart(char32_t c) const { return rule->mayStart(c); }
  Starts startSet() const { return rule->startSet(); }
};

// `p`, moved to a fresh stack when this one runs low: put into a cycle of
// rules, it lets their nesting go as deep as memory allows.
template <class P>
auto deep(P p) {
  return parser<ValueOf<P>>([p](Input& in, Pos at) { return withDeepStack([&] { return p(in, at); }); },
                            p.startSet());
}

// A reference to a rule, to put into other parsers.
template <class T>
auto refTo(const Rule<T>& rule) {
  return RuleRef<T>{&rule};
}

}  // namespace korvi::parsing
