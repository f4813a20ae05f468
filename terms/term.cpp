/*
 * Gives each constructor of Term its node layout and builds, reads, rebuilds and frees those
 * nodes. A constructor function allocates a node whose count starts at 1 and wraps it without
 * retaining it. The field accessors cast the node to the layout its kind names. rebuild makes a
 * new node of the same kind only when some new field is a different node, so unchanged subtrees
 * stay shared. destroy frees a dead node and, through a work list instead of recursion, every
 * child whose count drops to zero.
 */
#include "terms/term.h"

#include <cassert>
#include <vector>

namespace korvi {

namespace {

using detail::Node;

// Leaves have arity 0 and no kids, so kidsOf gives nullptr for them and destroy pushes nothing
// below them.
struct OpNode : Node {
  explicit OpNode(OPCode o) : Node(Kind::Op, 0), op(o) {}
  OPCode op;
};

struct NumNode : Node {
  explicit NumNode(mpz_class v) : Node(Kind::Num, 0), n(std::move(v)) {}
  mpz_class n;
};

struct VarNode : Node {
  explicit VarNode(Name x) : Node(Kind::Var, 0), name(std::move(x)) {}
  Name name;
};

using detail::KidsNode;

// Binders keep their term fields in the KidsNode base and their names after it, so child(i) and
// kidsOf reach the fields by arity alone.
struct LambdaNode : KidsNode<1> {
  LambdaNode(Name x, Term body) : KidsNode<1>(Kind::Lambda, std::move(body)), name(std::move(x)) {}
  Name name;
};

struct LetNode : KidsNode<2> {
  LetNode(Name x, Term bound, Term body)
      : KidsNode<2>(Kind::Let, std::move(bound), std::move(body)), name(std::move(x)) {}
  Name name;
};

struct LetrecNode : KidsNode<2> {
  LetrecNode(Name f, Name x, Term fbody, Term scope)
      : KidsNode<2>(Kind::Letrec, std::move(fbody), std::move(scope)),
        name(std::move(f)),
        param(std::move(x)) {}
  Name name;
  Name param;
};

using PairNode = KidsNode<2>;
using TripleNode = KidsNode<3>;

// Unchecked downcast: callers check the kind first, as the accessors do by assert.
template <class T>
const T& as(const Node* n) {
  return *static_cast<const T*>(n);
}

Term* kidsOf(Node* n) {
  switch (n->arity) {
    case 1: return static_cast<KidsNode<1>*>(n)->kids;
    case 2: return static_cast<KidsNode<2>*>(n)->kids;
    case 3: return static_cast<KidsNode<3>*>(n)->kids;
    default: return nullptr;
  }
}

// Node has no virtual destructor, so each node is deleted as its most derived type, which frees
// its name or number; every Kind is listed.
void deleteNode(Node* n) noexcept {
  switch (n->kind) {
    case Kind::Op: delete static_cast<OpNode*>(n); break;
    case Kind::Num: delete static_cast<NumNode*>(n); break;
    case Kind::Var: delete static_cast<VarNode*>(n); break;
    case Kind::Lambda: delete static_cast<LambdaNode*>(n); break;
    case Kind::Let: delete static_cast<LetNode*>(n); break;
    case Kind::Letrec: delete static_cast<LetrecNode*>(n); break;
    case Kind::App:
    case Kind::LazyApp:
    case Kind::UnOp: delete static_cast<PairNode*>(n); break;
    case Kind::BinOp:
    case Kind::IfThenElse: delete static_cast<TripleNode*>(n); break;
  }
}

}  // namespace

// Access to a handle's node for this file's node code.
struct TermAccess {
  static Term wrap(Node* n) noexcept { return Term(n); }
  static Node* steal(Term& t) noexcept { return std::exchange(t.node_, nullptr); }
  static const Node* node(const Term& t) noexcept { return t.node_; }
};

namespace detail {

// A child still held elsewhere only loses a count. Freeing App(f, x) when x has count 2 frees f if
// its count was 1, and leaves x at 1. Up to 64 pending nodes sit in the inline array without
// allocating; more go to spill, which is drained first.
void destroy(Node* first) noexcept {
  // Dying nodes wait on a work list; their children are taken out of the
  // handles first, so no destructor below ever releases a term.
  constexpr int kInline = 64;
  Node* inlineStack[kInline];
  int top = 0;
  std::vector<Node*> spill;
  auto push = [&](Node* n) {
    if (top < kInline) {
      inlineStack[top++] = n;
    } else {
      spill.push_back(n);
    }
  };
  push(first);
  while (top > 0 || !spill.empty()) {
    Node* n;
    if (!spill.empty()) {
      n = spill.back();
      spill.pop_back();
    } else {
      n = inlineStack[--top];
    }
    if (Term* kids = kidsOf(n)) {
      for (int i = 0; i < n->arity; ++i) {
        Node* child = TermAccess::steal(kids[i]);
        if (--child->refs == 0) push(child);
      }
    }
    deleteNode(n);
  }
}

}  // namespace detail

OPCode Term::opcode() const {
  assert(kind() == Kind::Op);
  return as<OpNode>(node_).op;
}

const mpz_class& Term::number() const {
  assert(kind() == Kind::Num);
  return as<NumNode>(node_).n;
}

// Var, Lambda, Let and Letrec carry a name; any other kind fails the assert.
const Name& Term::name() const {
  switch (kind()) {
    case Kind::Var: return as<VarNode>(node_).name;
    case Kind::Lambda: return as<LambdaNode>(node_).name;
    case Kind::Let: return as<LetNode>(node_).name;
    case Kind::Letrec: return as<LetrecNode>(node_).name;
    default: assert(!"name() of a term without a name"); __builtin_unreachable();
  }
}

const Name& Term::param() const {
  assert(kind() == Kind::Letrec);
  return as<LetrecNode>(node_).param;
}

// Fields are moved into the new node, so passing a temporary handle changes no count.
Term Op(OPCode o) { return TermAccess::wrap(new OpNode(o)); }
Term Num(mpz_class n) { return TermAccess::wrap(new NumNode(std::move(n))); }
Term Num(long n) { return Num(mpz_class(n)); }
Term Var(Name x) { return TermAccess::wrap(new VarNode(std::move(x))); }
Term Lambda(Name x, Term body) {
  return TermAccess::wrap(new LambdaNode(std::move(x), std::move(body)));
}
Term App(Term fun, Term arg) {
  return TermAccess::wrap(new PairNode(Kind::App, std::move(fun), std::move(arg)));
}
Term LazyApp(Term fun, Term arg) {
  return TermAccess::wrap(new PairNode(Kind::LazyApp, std::move(fun), std::move(arg)));
}
Term Let(Name x, Term bound, Term body) {
  return TermAccess::wrap(new LetNode(std::move(x), std::move(bound), std::move(body)));
}
Term Letrec(Name f, Name x, Term fbody, Term scope) {
  return TermAccess::wrap(
      new LetrecNode(std::move(f), std::move(x), std::move(fbody), std::move(scope)));
}
Term UnOp(Term op, Term operand) {
  return TermAccess::wrap(new PairNode(Kind::UnOp, std::move(op), std::move(operand)));
}
Term BinOp(Term op, Term left, Term right) {
  return TermAccess::wrap(
      new TripleNode(Kind::BinOp, std::move(op), std::move(left), std::move(right)));
}
Term IfThenElse(Term cond, Term thenBranch, Term elseBranch) {
  return TermAccess::wrap(new TripleNode(Kind::IfThenElse, std::move(cond),
                                         std::move(thenBranch), std::move(elseBranch)));
}

namespace {

// Sameness is by node address: two equal trees built apart are not the same.
bool same(const Term& a, const Term& b) { return a.identity() == b.identity(); }

}  // namespace

// Lambda is the only kind of arity 1, so this rebuilds a Lambda with the old name.
Term rebuild(const Term& t, Term c0) {
  assert(t.arity() == 1);
  if (same(c0, t.child(0))) return t;
  return Lambda(t.name(), std::move(c0));
}

// UnOp is the only other kind of arity 2. For t = App(f, x), passing f and a new x2 gives a new
// App sharing f, while passing t's own children returns t.
Term rebuild(const Term& t, Term c0, Term c1) {
  assert(t.arity() == 2);
  if (same(c0, t.child(0)) && same(c1, t.child(1))) return t;
  switch (t.kind()) {
    case Kind::App: return App(std::move(c0), std::move(c1));
    case Kind::LazyApp: return LazyApp(std::move(c0), std::move(c1));
    case Kind::Let: return Let(t.name(), std::move(c0), std::move(c1));
    case Kind::Letrec: return Letrec(t.name(), t.param(), std::move(c0), std::move(c1));
    default: return UnOp(std::move(c0), std::move(c1));
  }
}

// BinOp and IfThenElse are the two kinds of arity 3.
Term rebuild(const Term& t, Term c0, Term c1, Term c2) {
  assert(t.arity() == 3);
  if (same(c0, t.child(0)) && same(c1, t.child(1)) && same(c2, t.child(2))) return t;
  if (t.kind() == Kind::BinOp) return BinOp(std::move(c0), std::move(c1), std::move(c2));
  return IfThenElse(std::move(c0), std::move(c1), std::move(c2));
}

}  // namespace korvi
