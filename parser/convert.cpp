#include "parser/convert.h"

#include <array>
#include <span>

#include "terms/deep_tree.h"
#include "terms/operators.h"

namespace korvi {

namespace {

// How a node is rebuilt from its converted parts.
enum class Shape {
  Leaf,        // Op, Num, Var: the node itself
  Fields,      // every term field converted, same constructor
  Unary,       // App (Op o) a, o unary: UnOp (Op o) a'
  Partial,     // App (Op o) a, o not unary: App (Op o) a'
  Binary,      // App (App (Op o) b) a, o binary: BinOp (Op o) b' a'
  Unsaturated  // App (App (Op o) b) a, o not binary: App (App (Op o) b') a'
};

struct Plan {
  Shape shape;
  std::array<const Term*, 3> parts{};  // the terms to convert, in order
  int count = 0;
};

Plan plan(const Term& t) {
  if (t.kind() == Kind::Op || t.kind() == Kind::Num || t.kind() == Kind::Var) return {Shape::Leaf};
  if (t.kind() == Kind::App) {
    const Term& f = t.child(0);
    const Term& a = t.child(1);
    if (f.kind() == Kind::Op)
      return {isMember(f.opcode(), op1) ? Shape::Unary : Shape::Partial, {&a}, 1};
    if (f.kind() == Kind::App && f.child(0).kind() == Kind::Op) {
      bool binary = isMember(f.child(0).opcode(), op2);
      return {binary ? Shape::Binary : Shape::Unsaturated, {&f.child(1), &a}, 2};
    }
  }
  // Every other node, a UnOp included, converts field by field.
  Plan p{Shape::Fields};
  for (int i = 0; i < t.arity(); ++i) p.parts[p.count++] = &t.child(i);
  return p;
}

// `parts` holds the converted parts in the order of the plan.
Term build(const Term& t, const Plan& plan, std::span<Term> parts) {
  switch (plan.shape) {
    case Shape::Leaf: return t;
    case Shape::Unary: return UnOp(t.child(0), std::move(parts[0]));
    case Shape::Partial: return rebuild(t, t.child(0), std::move(parts[0]));
    case Shape::Binary: return BinOp(t.child(0).child(0), std::move(parts[0]), std::move(parts[1]));
    case Shape::Unsaturated: {
      const Term& f = t.child(0);
      return rebuild(t, rebuild(f, f.child(0), std::move(parts[0])), std::move(parts[1]));
    }
    case Shape::Fields: break;
  }
  return withFields(t, 0, parts);
}

}  // namespace

Term convert(const Term& root) {
  return deep::postOrder<Term>(
      root, [](const Term& t) { return plan(t); },
      [](const Term& t, const Plan& p, std::span<Term> parts) { return build(t, p, parts); });
}

}  // namespace korvi
