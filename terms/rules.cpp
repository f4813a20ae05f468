/*
 * Holds the rules that the one-step evaluator and the machine share. decide examines one node and
 * either gives its contraction (Final, absent when the node is stuck) or names the field, or for
 * Two the pair of fields, to step first, with the strategy to use there. field and plug read and
 * replace a field by index, and kLazyCondition reaches the condition buried inside a lazy
 * conditional. The `known` index lets a caller that has just plugged a value into a field skip
 * checking that field again. Numbers are mpz integers, where truth is 1 or 0 and any nonzero
 * number counts as true.
 */
#include "terms/rules.h"

#include "terms/operators.h"
#include "terms/subst.h"

namespace korvi {

namespace {

using Step = std::optional<Term>;
using rules::Decision;

bool isOpIn(const Term& t, bool binary) {
  return t.kind() == Kind::Op && (binary ? isMember(t.opcode(), op2) : isMember(t.opcode(), op1));
}

Term truth(bool b) { return Num(b ? 1L : 0L); }

bool isTrue(const mpz_class& n) { return sgn(n) != 0; }

mpz_class applyBinary(OPCode o, const mpz_class& n, const mpz_class& m) {
  switch (o) {
    // The bool results of the logical and comparison cases convert to 1 or 0; for example, Greater
    // on 3 and 2 gives 1.
    case OPCode::And: return isTrue(n) && isTrue(m);
    case OPCode::Or: return isTrue(n) || isTrue(m);
    case OPCode::Plus: return n + m;
    case OPCode::Mult: return n * m;
    case OPCode::Sub: return n - m;
    case OPCode::Greater: return n > m;
    case OPCode::Less: return n < m;
    default: return n == m;  // Equal: the only other member of op2
  }
}

Step notOf(const Term& operand) {
  if (!operand.isNum()) return std::nullopt;
  return truth(!isTrue(operand.number()));
}

Step binaryOf(OPCode o, const Term& left, const Term& right) {
  if (!left.isNum() || !right.isNum()) return std::nullopt;
  return Num(applyBinary(o, left.number(), right.number()));
}

Step chooseBranch(const Term& cond, const Term& thenBranch, const Term& elseBranch) {
  if (!cond.isNum()) return std::nullopt;
  return isTrue(cond.number()) ? thenBranch : elseBranch;
}

Term substitute(const Name& x, const Term& v, const Term& body) { return subs(Subst{{x, v}}, body); }

// An application whose two sides are values.
Step applyValues(const Term& fun, const Term& arg) {
  // Beta step: the argument replaces the bound name in the abstraction's body.
  if (fun.kind() == Kind::Lambda) return substitute(fun.name(), arg, fun.child(0));
  if (isOpIn(fun, false)) return notOf(arg);
  // A binary operator applied to one value and then to another, as in App (App (Op Plus) 2) 3,
  // contracts to 5. It is stuck when either operand is not a number.
  if (fun.kind() == Kind::App && isOpIn(fun.child(0), true))
    return binaryOf(fun.child(0).opcode(), fun.child(1), arg);
  return std::nullopt;
}

Decision final(Step r) { return {Decision::Final, std::move(r)}; }
Decision one(int i, Strategy s) { return {Decision::One, std::nullopt, i, 0, s}; }
Decision two(int i, int j, Strategy s) { return {Decision::Two, std::nullopt, i, j, s}; }

// Whether field `i` of `t` is a value.
bool isValueField(const Term& t, int i, int known) { return i == known || value(rules::field(t, i)); }

// A node with two operand fields `i` and `j`: their contraction when both
// are values, else the step of one or, under the parallel strategy, both.
Decision operands(const Term& t, int i, int j, Strategy s, int known, Step (*contract)(const Term&)) {
  bool vi = isValueField(t, i, known);
  bool vj = isValueField(t, j, known);
  // Both operands being values contracts the node. A lone non-value is stepped alone. When both
  // are non-values, the sequential strategy steps field i first and the parallel strategy asks for
  // both at once.
  if (vi && vj) return final(contract(t));
  if (vi) return one(j, s);
  if (vj || s == Strategy::Sequential) return one(i, s);
  return two(i, j, s);
}

Step applied(const Term& t) { return applyValues(t.child(0), t.child(1)); }
Step operated(const Term& t) { return binaryOf(t.child(0).opcode(), t.child(1), t.child(2)); }

// The lazy conditional LazyApp (LazyApp (App (Op If) c) t) e.
bool isLazyConditional(const Term& t) {
  const Term& p = t.child(0);
  return p.kind() == Kind::LazyApp && p.child(0).kind() == Kind::App &&
         p.child(0).child(0).isOp(OPCode::If);
}

Term replaceLazyCondition(const Term& t, Term c) {
  const Term& p = t.child(0);
  const Term& ifApp = p.child(0);
  // Rebuilds the node from the inside out: only the condition changes, while the then-branch
  // p.child(1) and the else-branch t.child(1) are kept.
  return rebuild(t, rebuild(p, rebuild(ifApp, ifApp.child(0), std::move(c)), p.child(1)), t.child(1));
}

}  // namespace

bool value(const Term& t) { return rules::valueKnowing(t, rules::kNoneKnown); }

namespace rules {

// For App (Op Plus) (App (Op Mult) 2), the walk moves to the inner application and stops at Mult's
// operand 2, a number, so the whole term is a value. `known` describes only the outermost node, so
// it is reset before the walk descends.
bool valueKnowing(const Term& t, int known) {
  // Walks down nested partial applications such as App (Op +) (App (Op *) 2).
  const Term* cur = &t;
  for (;;) {
    switch (cur->kind()) {
      case Kind::Op:
      case Kind::Num:
      case Kind::Lambda: return true;
      case Kind::App: {
        const Term& fun = cur->child(0);
        // If applied to a number is a value that waits for its branches. If applied to anything
        // else is not.
        if (fun.isOp(OPCode::If)) return cur->child(1).isNum();
        if (!isOpIn(fun, true)) return false;
        if (known == 1) return true;
        known = kNoneKnown;
        cur = &cur->child(1);
        break;
      }
      default: return false;
    }
  }
}

const Term& field(const Term& t, int i) {
  // In LazyApp (LazyApp (App (Op If) c) t) e, this path leads to c.
  return i == kLazyCondition ? t.child(0).child(0).child(1) : t.child(i);
}

Term plug(const Term& t, int i, Term c) {
  return i == kLazyCondition ? replaceLazyCondition(t, std::move(c))
                             : withField(t, i, std::move(c));
}

Decision decide(const Term& t, Strategy s, int known) {
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num:
    case Kind::Var:
    case Kind::Lambda: return final(std::nullopt);
    case Kind::App: return operands(t, 0, 1, s, known, applied);
    case Kind::LazyApp: {
      if (!isLazyConditional(t)) return final(std::nullopt);
      // The condition is stepped first, under the current strategy. Once it is a value, the rule
      // picks a branch without reducing either one.
      if (!isValueField(t, kLazyCondition, known)) return one(kLazyCondition, s);
      return final(chooseBranch(field(t, kLazyCondition), t.child(0).child(1), t.child(1)));
    }
    case Kind::Let:
      if (!isValueField(t, 0, known)) return one(0, s);
      return final(substitute(t.name(), t.child(0), t.child(1)));
    case Kind::Letrec: {
      // Letrec always contracts in one step. Its name is replaced in field 1 by an abstraction
      // over its parameter, whose body is a Letrec of the same name and parameter with field 0 in
      // both of its fields.
      Term unfolded = Lambda(t.param(), Letrec(t.name(), t.param(), t.child(0), t.child(0)));
      return final(substitute(t.name(), unfolded, t.child(1)));
    }
    case Kind::UnOp:
      // A unary node whose field 0 is not Not is stuck.
      if (!isOpIn(t.child(0), false)) return final(std::nullopt);
      if (!isValueField(t, 1, known)) return one(1, s);
      return final(notOf(t.child(1)));
    case Kind::BinOp:
      if (!isOpIn(t.child(0), true)) return final(std::nullopt);
      return operands(t, 1, 2, s, known, operated);
    case Kind::IfThenElse:
      // The condition is reduced sequentially under either strategy.
      if (!isValueField(t, 0, known)) return one(0, Strategy::Sequential);
      return final(chooseBranch(t.child(0), t.child(1), t.child(2)));
  }
  // Any kind not handled above is stuck.
  return final(std::nullopt);
}

}  // namespace rules

}  // namespace korvi
