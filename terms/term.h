// Terms of the language: immutable trees with shared subterms.
//
// A `Term` is a handle to a reference-counted, immutable node. Copying a
// handle shares the node; a node is freed when its last handle goes away,
// by a loop over a work list, so releasing a term a million levels deep
// does not recurse.
//
// The counts are plain integers, not atomics: the system runs on one thread,
// and every step copies handles along its path, so atomic counts would cost
// a locked instruction per copy. A term and its copies therefore belong to
// one thread at a time; handing them to another thread needs a
// synchronising hand-over (as joining a thread gives).
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include <gmpxx.h>

namespace korvi {

// The primitive operators, in their fixed order.
enum class OPCode : std::uint8_t { Not, And, Or, Plus, Mult, Sub, Greater, Less, Equal, If };

// The constructors of `Term`, in their fixed order.
enum class Kind : std::uint8_t {
  Op, Num, Var, Lambda, App, LazyApp, Let, Letrec, UnOp, BinOp, IfThenElse
};

// Names are UTF-8 strings; byte order of UTF-8 is code-point order.
using Name = std::string;

namespace detail {
// Header shared by every node: the reference count and the constructor.
struct Node {
  explicit Node(Kind k, std::uint8_t n) : kind(k), arity(n) {}
  mutable std::uint32_t refs{1};
  const Kind kind;
  const std::uint8_t arity;
};
// Frees a node whose count reached zero, and every node that dies with it.
void destroy(Node* node) noexcept;
}  // namespace detail

class Term {
 public:
  Term(const Term& other) noexcept : node_(other.node_) { retain(); }
  Term(Term&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  Term& operator=(const Term& other) noexcept {
    Term copy(other);
    swap(copy);
    return *this;
  }
  Term& operator=(Term&& other) noexcept {
    Term moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~Term() { release(); }

  void swap(Term& other) noexcept { std::swap(node_, other.node_); }

  Kind kind() const { return node_->kind; }

  // Fields, by constructor. Calling one on the wrong constructor is a bug.
  OPCode opcode() const;              // Op
  const mpz_class& number() const;    // Num
  const Name& name() const;           // Var, Lambda, Let, Letrec (function name)
  const Name& param() const;          // Letrec (parameter name)
  // Term fields in their order: Lambda body; App/LazyApp function, argument;
  // Let bound term, body; Letrec function body, scope; UnOp operator, operand;
  // BinOp operator, left, right; IfThenElse condition, then, else.
  const Term& child(int i) const;
  int arity() const { return node_->arity; }

  bool isOp(OPCode o) const { return kind() == Kind::Op && opcode() == o; }
  bool isNum() const { return kind() == Kind::Num; }

  // Identity of the shared node; for tests of sharing only.
  const void* identity() const { return node_; }

 private:
  explicit Term(detail::Node* node) noexcept : node_(node) {}
  void retain() const noexcept {
    if (node_) ++node_->refs;
  }
  void release() noexcept {
    if (node_ && --node_->refs == 0) detail::destroy(node_);
  }

  detail::Node* node_;

  friend struct TermAccess;
};

namespace detail {
// A node with N term fields; binders add their names after the fields.
template <int N>
struct KidsNode : Node {
  template <class... Ts>
  explicit KidsNode(Kind k, Ts&&... ts) : Node(k, N), kids{std::forward<Ts>(ts)...} {}
  Term kids[N];
};
}  // namespace detail

inline const Term& Term::child(int i) const {
  switch (node_->arity) {
    case 1: return static_cast<const detail::KidsNode<1>*>(node_)->kids[0];
    case 2: return static_cast<const detail::KidsNode<2>*>(node_)->kids[i];
    default: return static_cast<const detail::KidsNode<3>*>(node_)->kids[i];
  }
}

// Constructors, fields in the order of the table of constructors.
Term Op(OPCode o);
Term Num(mpz_class n);
Term Num(long n);
Term Var(Name x);
Term Lambda(Name x, Term body);
Term App(Term fun, Term arg);
Term LazyApp(Term fun, Term arg);
Term Let(Name x, Term bound, Term body);
Term Letrec(Name f, Name x, Term fbody, Term scope);
Term UnOp(Term op, Term operand);
Term BinOp(Term op, Term left, Term right);
Term IfThenElse(Term cond, Term thenBranch, Term elseBranch);

// The same node kind with new term fields and every other field kept;
// `t` itself when every new field is the old node.
Term rebuild(const Term& t, Term c0);
Term rebuild(const Term& t, Term c0, Term c1);
Term rebuild(const Term& t, Term c0, Term c1, Term c2);

// `t` with its term fields from `from` on replaced by `fields`, in order,
// and the others kept; `t` itself when every new field is the old node.
// Moves out of `fields`.
inline Term withFields(const Term& t, int from, std::span<Term> fields) {
  assert(from >= 0 && from + static_cast<int>(fields.size()) <= t.arity());
  auto field = [&](int i) -> Term {
    auto k = static_cast<std::size_t>(i - from);
    return k < fields.size() ? std::move(fields[k]) : t.child(i);
  };
  switch (t.arity()) {
    case 1: return rebuild(t, field(0));
    case 2: return rebuild(t, field(0), field(1));
    default: return rebuild(t, field(0), field(1), field(2));
  }
}

// `t` with term field `i` replaced by `c`.
inline Term withField(const Term& t, int i, Term c) {
  return withFields(t, i, std::span<Term>(&c, 1));
}

}  // namespace korvi
