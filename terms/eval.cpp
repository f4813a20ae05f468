#include "terms/eval.h"

#include <cstdint>
#include <vector>

#include "terms/subst.h"

namespace korvi {

namespace {

enum class Strategy : std::uint8_t { Sequential, Parallel };

using Step = std::optional<Term>;

bool isOpIn(const Term& t, bool binary) {
  return t.kind() == Kind::Op && (binary ? isMember(t.opcode(), op2) : isMember(t.opcode(), op1));
}

Term truth(bool b) { return Num(b ? 1L : 0L); }

bool isTrue(const mpz_class& n) { return sgn(n) != 0; }

mpz_class applyBinary(OPCode o, const mpz_class& n, const mpz_class& m) {
  switch (o) {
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
  if (fun.kind() == Kind::Lambda) return substitute(fun.name(), arg, fun.child(0));
  if (isOpIn(fun, false)) return notOf(arg);
  if (fun.kind() == Kind::App && isOpIn(fun.child(0), true))
    return binaryOf(fun.child(0).opcode(), fun.child(1), arg);
  return std::nullopt;
}

// What one node asks of the step: a final result, or the step of one or
// two of its subterms, after which it is rebuilt around their new terms.
struct Decision {
  enum Kind { Final, One, Two, Lazy } kind;
  Step result;            // Final
  int first = 0;          // One, Two: the field stepped (first)
  int second = 0;         // Two: the field stepped second
  Strategy nested{};      // strategy of the nested step(s)
};

Decision final(Step r) { return {Decision::Final, std::move(r)}; }
Decision one(int i, Strategy s) { return {Decision::One, std::nullopt, i, 0, s}; }
Decision two(int i, int j, Strategy s) { return {Decision::Two, std::nullopt, i, j, s}; }

// Steps of a node with two operand fields `i` and `j` that are not both
// values; under the parallel strategy both at once when neither is a value.
Decision operands(const Term& t, int i, int j, Strategy s) {
  bool vi = value(t.child(i));
  bool vj = value(t.child(j));
  if (vi) return one(j, s);
  if (vj || s == Strategy::Sequential) return one(i, s);
  return two(i, j, s);
}

// The lazy conditional LazyApp (LazyApp (App (Op If) c) t) e.
bool isLazyConditional(const Term& t) {
  const Term& p = t.child(0);
  return p.kind() == Kind::LazyApp && p.child(0).kind() == Kind::App &&
         p.child(0).child(0).isOp(OPCode::If);
}

const Term& lazyCondition(const Term& t) { return t.child(0).child(0).child(1); }

Decision decide(const Term& t, Strategy s) {
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num:
    case Kind::Var:
    case Kind::Lambda: return final(std::nullopt);
    case Kind::App:
      if (value(t.child(0)) && value(t.child(1))) return final(applyValues(t.child(0), t.child(1)));
      return operands(t, 0, 1, s);
    case Kind::LazyApp: {
      if (!isLazyConditional(t)) return final(std::nullopt);
      const Term& cond = lazyCondition(t);
      if (!value(cond)) return {Decision::Lazy, std::nullopt, 0, 0, s};
      return final(chooseBranch(cond, t.child(0).child(1), t.child(1)));
    }
    case Kind::Let:
      if (!value(t.child(0))) return one(0, s);
      return final(substitute(t.name(), t.child(0), t.child(1)));
    case Kind::Letrec: {
      Term unfolded = Lambda(t.param(), Letrec(t.name(), t.param(), t.child(0), t.child(0)));
      return final(substitute(t.name(), unfolded, t.child(1)));
    }
    case Kind::UnOp:
      if (!isOpIn(t.child(0), false)) return final(std::nullopt);
      if (!value(t.child(1))) return one(1, s);
      return final(notOf(t.child(1)));
    case Kind::BinOp:
      if (!isOpIn(t.child(0), true)) return final(std::nullopt);
      if (value(t.child(1)) && value(t.child(2)))
        return final(binaryOf(t.child(0).opcode(), t.child(1), t.child(2)));
      return operands(t, 1, 2, s);
    case Kind::IfThenElse:
      // The condition is reduced sequentially under either strategy.
      if (!value(t.child(0))) return one(0, Strategy::Sequential);
      return final(chooseBranch(t.child(0), t.child(1), t.child(2)));
  }
  return final(std::nullopt);
}

Term replaceField(const Term& t, int i, Term c) {
  switch (t.arity()) {
    case 1: return rebuild(t, std::move(c));
    case 2: return i == 0 ? rebuild(t, std::move(c), t.child(1)) : rebuild(t, t.child(0), std::move(c));
    default:
      return rebuild(t, i == 0 ? c : t.child(0), i == 1 ? c : t.child(1), i == 2 ? c : t.child(2));
  }
}

Term replaceLazyCondition(const Term& t, Term c) {
  const Term& p = t.child(0);
  const Term& ifApp = p.child(0);
  return rebuild(t, rebuild(p, rebuild(ifApp, ifApp.child(0), std::move(c)), p.child(1)), t.child(1));
}

// A node waiting for the step of a subterm.
struct Pending {
  Pending(const Term* n, const Decision& d)
      : node(n), kind(d.kind), first(d.first), second(d.second), nested(d.nested) {}
  const Term* node;
  Decision::Kind kind;
  std::int8_t first;
  std::int8_t second;
  Strategy nested;
  bool secondDue = false;  // Two: the first field is done, the second is next
  std::optional<Term> firstResult;
};

// Walks down to the subterms that a rule replaces with an explicit stack,
// so the depth of the term costs no native stack. Any absent nested step
// makes the whole step absent, so it returns at once.
Step reduce(const Term& root, Strategy strategy) {
  std::vector<Pending> path;
  const Term* cur = &root;
  Strategy s = strategy;
  for (;;) {
    Decision d = decide(*cur, s);
    if (d.kind != Decision::Final) {
      const Term* next = d.kind == Decision::Lazy ? &lazyCondition(*cur) : &cur->child(d.first);
      s = d.nested;
      path.emplace_back(cur, d);
      cur = next;
      continue;
    }
    if (!d.result) return std::nullopt;
    Term result = std::move(*d.result);
    for (;;) {
      if (path.empty()) return result;
      Pending& p = path.back();
      const Term& node = *p.node;
      if (p.kind == Decision::Two && !p.secondDue) {
        p.firstResult = std::move(result);
        p.secondDue = true;
        cur = &node.child(p.second);
        s = p.nested;
        break;
      }
      switch (p.kind) {
        case Decision::One: result = replaceField(node, p.first, std::move(result)); break;
        case Decision::Lazy: result = replaceLazyCondition(node, std::move(result)); break;
        default:
          result = node.arity() == 2
                       ? rebuild(node, std::move(*p.firstResult), std::move(result))
                       : rebuild(node, node.child(0), std::move(*p.firstResult), std::move(result));
      }
      path.pop_back();
    }
  }
}

}  // namespace

bool value(const Term& t) {
  // Walks down nested partial applications such as App (Op +) (App (Op *) 2).
  const Term* cur = &t;
  for (;;) {
    switch (cur->kind()) {
      case Kind::Op:
      case Kind::Num:
      case Kind::Lambda: return true;
      case Kind::App: {
        const Term& fun = cur->child(0);
        if (fun.isOp(OPCode::If)) return cur->child(1).isNum();
        if (!isOpIn(fun, true)) return false;
        cur = &cur->child(1);
        break;
      }
      default: return false;
    }
  }
}

std::optional<Term> eval(const Term& t) { return reduce(t, Strategy::Sequential); }

std::optional<Term> evalPar(const Term& t) { return reduce(t, Strategy::Parallel); }

}  // namespace korvi
