// The reduction machine against the step functions: the same term at every
// step, the same end; and runs on terms far deeper than any recursion could
// walk.
#include "terms/machine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

// Structural equality by an explicit stack; gives up (false, `tooBig` set)
// after `budget` node pairs, for runs whose terms explode.
bool sameTerm(const Term& a, const Term& b, long budget, bool& tooBig) {
  std::vector<std::pair<const Term*, const Term*>> todo{{&a, &b}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x->identity() == y->identity()) continue;
    if (--budget < 0) {
      tooBig = true;
      return false;
    }
    if (x->kind() != y->kind() || x->arity() != y->arity()) return false;
    switch (x->kind()) {
      case Kind::Op:
        if (x->opcode() != y->opcode()) return false;
        break;
      case Kind::Num:
        if (x->number() != y->number()) return false;
        break;
      case Kind::Var:
        if (x->name() != y->name()) return false;
        break;
      case Kind::Letrec:
        if (x->param() != y->param()) return false;
        [[fallthrough]];
      case Kind::Lambda:
      case Kind::Let:
        if (x->name() != y->name()) return false;
        break;
      default: break;
    }
    for (int i = 0; i < x->arity(); ++i) todo.emplace_back(&x->child(i), &y->child(i));
  }
  return true;
}

enum class End { Value, Stuck, Limit, TooBig };

const char* endName(End e) {
  static const char* const names[] = {"value", "stuck", "limit", "too big"};
  return names[static_cast<int>(e)];
}

// Runs the machine and the step function side by side for at most `limit`
// steps; every term must be the same, and both must stop together.
End runBoth(const Term& program, Strategy s, int limit) {
  Term t = program;
  Machine m(program, s);
  for (int k = 0; k < limit; ++k) {
    std::optional<Term> next = evalWith(t, s);
    std::optional<Machine> stepped = m.step();
    EXPECT_EQ(bool(next), bool(stepped)) << "step " << k + 1 << " of " << dump(program);
    if (!next || !stepped) return value(t) ? End::Value : End::Stuck;
    t = std::move(*next);
    m = std::move(*stepped);
    bool tooBig = false;
    bool same = sameTerm(m.term(), t, 200000, tooBig);
    if (tooBig) return End::TooBig;
    EXPECT_TRUE(same) << "step " << k + 1 << " of " << dump(program) << "\nmachine: " << dump(m.term())
                      << "\nstep:    " << dump(t);
    if (!same) return End::Stuck;
  }
  return End::Limit;
}

Term I() { return lam("x", v("x")); }
Term selfApp() {
  Term w = lam("x", app(v("x"), v("x")));
  return app(w, w);
}
Term lazyIf(Term c, Term t, Term e) {
  return LazyApp(LazyApp(app(op(OPCode::If), std::move(c)), std::move(t)), std::move(e));
}

// letrec f = \n. if n == 0 then base else n op f (n - 1) in f k
Term recursion(OPCode o, long base, long k) {
  Term body = IfThenElse(bin(OPCode::Equal, v("n"), n(0)), n(base),
                         bin(o, v("n"), app(v("f"), bin(OPCode::Sub, v("n"), n(1)))));
  return Letrec("f", "n", body, app(v("f"), n(k)));
}

// letrec f = \n. + n (f (+ n 1)) in f 0: a recursion that never ends and
// whose term grows with each call.
Term growingRecursion() {
  return Letrec("f", "n", bin(OPCode::Plus, v("n"), app(v("f"), bin(OPCode::Plus, v("n"), n(1)))),
                app(v("f"), n(0)));
}

// The worked examples of the two strategies, and whole programs.
std::vector<std::pair<const char*, Term>> examples() {
  Term ii = app(I(), I());
  mpz_class e20("100000000000000000000");
  return {
      {"number", n(7)},
      {"variable", v("x")},
      {"no step under lambda", lam("x", app(I(), n(1)))},
      {"partial application", app(op(OPCode::Plus), n(1))},
      {"beta", app(I(), n(5))},
      {"and needs numbers", bin(OPCode::And, n(0), I())},
      {"not of lambda", UnOp(op(OPCode::Not), I())},
      {"product", bin(OPCode::Mult, Num(e20), Num(e20))},
      {"three steps or two", bin(OPCode::Plus, app(I(), n(1)), app(lam("y", v("y")), n(2)))},
      {"applied binary", app(app(op(OPCode::Sub), n(5)), n(3))},
      {"not applied twice", app(app(op(OPCode::Not), n(0)), n(5))},
      {"stuck function part", app(v("g"), app(I(), n(1)))},
      {"number applied", app(n(3), app(I(), n(1)))},
      {"let stuck", Let("x", app(v("g"), n(1)), n(2))},
      {"let", Let("x", n(1), v("y"))},
      {"letrec unused", Letrec("f", "x", v("x"), n(5))},
      {"letrec called", Letrec("f", "x", v("x"), app(v("f"), n(3)))},
      {"if negative", IfThenElse(n(-1), app(I(), n(1)), n(2))},
      {"if lambda", IfThenElse(I(), n(1), n(2))},
      {"if partial", IfThenElse(app(op(OPCode::Plus), n(1)), n(1), n(2))},
      {"unop with binary operator", UnOp(op(OPCode::Plus), app(I(), n(1)))},
      {"binop with unary operator", bin(OPCode::Not, app(I(), n(1)), n(2))},
      {"both sides", app(ii, app(I(), n(5)))},
      {"second side stuck", app(ii, v("z"))},
      {"first side stuck", app(v("z"), app(I(), n(5)))},
      {"four redexes", app(app(ii, ii), app(ii, ii))},
      {"operand stuck", bin(OPCode::Plus, app(I(), n(1)), v("z"))},
      {"condition sequential", IfThenElse(app(ii, app(I(), n(1))), n(1), n(2))},
      {"condition deep sequential",
       IfThenElse(bin(OPCode::Equal, app(ii, app(I(), n(1))), app(app(ii, I()), n(1))), app(ii, ii), n(2))},
      {"condition sequential after a value",
       IfThenElse(bin(OPCode::Equal, app(I(), n(1)), app(ii, ii)), n(1), n(2))},
      {"let parallel", Let("x", app(ii, app(I(), n(1))), v("b"))},
      {"lazy true", lazyIf(n(2), n(1), app(I(), n(0)))},
      {"lazy steps", lazyIf(bin(OPCode::And, app(ii, n(2)), app(I(), n(3))), app(ii, n(1)), n(2))},
      {"lazy not a number", lazyIf(I(), n(1), n(2))},
      {"lazy in parallel sides", app(app(I(), lazyIf(app(ii, n(0)), n(1), n(2))), app(ii, n(3)))},
      {"other lazy", LazyApp(I(), n(1))},
      {"if applied", app(app(op(OPCode::If), app(I(), n(1))), n(2))},
      {"self-application", selfApp()},
      {"factorial", recursion(OPCode::Mult, 1, 12)},
      {"sum", recursion(OPCode::Plus, 0, 40)},
      {"growing recursion", growingRecursion()},
      {"partial applications nest", app(lam("g", app(v("g"), app(op(OPCode::Plus), app(I(), n(1))))),
                                        lam("y", app(op(OPCode::Mult), v("y"))))},
  };
}

TEST(Machine, ExamplesGiveTheStepFunctionsTerms) {
  for (const auto& [what, program] : examples())
    for (Strategy s : {Strategy::Sequential, Strategy::Parallel}) {
      SCOPED_TRACE(what);
      runBoth(program, s, 500);
    }
}

TEST(Machine, EndsAsTheStepFunctionsDo) {
  const std::pair<Term, End> cases[] = {
      {n(7), End::Value},
      {app(v("z"), n(1)), End::Stuck},
      {bin(OPCode::Plus, app(I(), n(1)), app(I(), n(2))), End::Value},
      {app(app(I(), I()), v("z")), End::Stuck},
      {selfApp(), End::Limit},
  };
  for (const auto& [program, end] : cases)
    for (Strategy s : {Strategy::Sequential, Strategy::Parallel})
      EXPECT_STREQ(endName(runBoth(program, s, 50)), endName(end)) << dump(program);
}

// Random programs over a few names, mostly closed, so that capture,
// shadowing, stuck terms, loops and every node kind meet; multiplication
// only by a literal, so that numbers stay small.
class Programs {
 public:
  explicit Programs(unsigned seed) : random_(seed) {}

  // A recursive function applied to a number, or a term of its own.
  Term program(int depth) {
    if (pick(3) == 0) return make(depth, {});
    const char* f = name();
    const char* x = name();
    return Letrec(f, x, make(depth, {f, x}), app(v(f), n(pick(6))));
  }

 private:
  using Scope = std::vector<const char*>;

  Term make(int depth, const Scope& scope) {
    if (depth <= 0) return leaf(scope);
    auto sub = [&](const Scope& inner = {}) {
      Scope all = scope;
      all.insert(all.end(), inner.begin(), inner.end());
      return make(depth - 1, all);
    };
    const char* x = name();
    const char* y = name();
    switch (pick(17)) {
      case 0: return leaf(scope);
      case 1:
      case 2: return lam(x, sub({x}));
      case 3:
      case 4: return app(sub(), sub());
      case 5: return app(sub(), n(pick(5)));
      case 6:
      case 7: {
        OPCode o = binaryOp();
        return bin(o, sub(), o == OPCode::Mult ? n(pick(3)) : sub());
      }
      case 8: return UnOp(op(OPCode::Not), sub());
      case 9:
      case 10: return IfThenElse(sub(), sub(), sub());
      case 11: return Let(x, sub(), sub({x}));
      case 12: return Letrec(x, y, sub({x, y}), sub({x}));
      case 13: return app(op(binaryOp() == OPCode::Mult ? OPCode::Plus : binaryOp()), sub());
      case 14: return lazyIf(sub(), sub(), sub());
      case 15: return app(lam(x, sub({x})), sub());
      default: return app(app(I(), sub()), app(I(), sub()));
    }
  }

  int pick(int k) { return std::uniform_int_distribution<int>(0, k - 1)(random_); }
  const char* name() {
    static const char* const names[] = {"x", "y", "f", "g"};
    return names[pick(4)];
  }
  OPCode binaryOp() { return op2[pick(int(op2.size()))]; }
  Term leaf(const Scope& scope) {
    switch (pick(8)) {
      case 0:
      case 1: return n(pick(4) - 1);
      case 2: return op(pick(4) == 0 ? OPCode::Not : binaryOp());
      case 3: return v(name());
      default: return scope.empty() ? n(pick(3)) : v(scope[pick(int(scope.size()))]);
    }
  }

  std::mt19937 random_;
};

TEST(Machine, GeneratedProgramsGiveTheStepFunctionsTerms) {
  Programs programs(2024);
  int ends[4] = {};
  for (int i = 0; i < 3000; ++i) {
    Term program = programs.program(2 + i % 5);
    for (Strategy s : {Strategy::Sequential, Strategy::Parallel}) {
      ++ends[static_cast<int>(runBoth(program, s, 300))];
      if (HasFailure()) return;
    }
  }
  // The programs reach every end, and many take steps at all.
  EXPECT_GT(ends[static_cast<int>(End::Value)], 100);
  EXPECT_GT(ends[static_cast<int>(End::Stuck)], 100);
  EXPECT_GT(ends[static_cast<int>(End::Limit)], 20);
}

TEST(Machine, StatesKeepTheirTerms) {
  // A state stays valid after the states stepped from it are gone.
  Machine start(recursion(OPCode::Plus, 0, 5), Strategy::Sequential);
  std::vector<Machine> states{start};
  for (int k = 0; k < 30; ++k) states.push_back(*states.back().step());
  std::vector<std::string> early;
  for (const Machine& m : states) early.push_back(dump(m.term()));
  states.erase(states.begin() + 10, states.end());
  Machine again = states.back();
  for (int k = 9; k < 30; ++k) {
    EXPECT_EQ(dump(again.term()), early[k]);
    again = *again.step();
  }
}

// The right spine of + 0 (+ 1 (+ 2 ...)): the numbers 0, 1, 2, ... on the
// left of each level; gives the number of levels.
long additionLevels(const Term& t) {
  const Term* cur = &t;
  long level = 0;
  while (cur->kind() == Kind::BinOp && cur->child(1).isNum() && cur->child(1).number() == level) {
    cur = &cur->child(2);
    ++level;
  }
  return level;
}

TEST(Machine, GrowingRecursionTakesAHundredThousandSteps) {
  for (Strategy s : {Strategy::Sequential, Strategy::Parallel}) {
    Machine m(growingRecursion(), s);
    for (int k = 0; k < 100000; ++k) {
      std::optional<Machine> next = m.step();
      ASSERT_TRUE(next) << k;
      m = std::move(*next);
    }
    Term t = m.term();
    EXPECT_GT(additionLevels(t), 24990);
    // One more step: the same term as the step function's.
    bool tooBig = false;
    EXPECT_TRUE(sameTerm(m.step()->term(), *evalWith(t, s), 1000000, tooBig));
  }
}

TEST(Machine, SumAMillionLevelsDeep) {
  constexpr long kDepth = 1000000;
  Term sum = n(1);
  for (long i = 0; i < kDepth; ++i) sum = bin(OPCode::Plus, n(1), std::move(sum));
  for (Strategy s : {Strategy::Sequential, Strategy::Parallel}) {
    Machine m(sum, s);
    // The first step reaches the bottom; its term matches the step function's.
    m = *m.step();
    bool tooBig = false;
    EXPECT_TRUE(sameTerm(m.term(), *evalWith(sum, s), 10 * kDepth, tooBig));
    long steps = 1;
    while (std::optional<Machine> next = m.step()) {
      m = std::move(*next);
      ++steps;
    }
    EXPECT_EQ(steps, kDepth);
    EXPECT_EQ(dump(m.term()), "Num(" + std::to_string(kDepth + 1) + ")");
  }
}

TEST(Machine, PartialApplicationsPileUpAHundredThousandDeep) {
  // letrec f = \n. if n == 0 then 0 else (+) (f (n - 1)) in f k: a value
  // App (Op +) (App (Op +) (... 0)) k levels deep, tested as each level returns.
  constexpr long kDepth = 100000;
  Term body = IfThenElse(bin(OPCode::Equal, v("n"), n(0)), n(0),
                         app(op(OPCode::Plus), app(v("f"), bin(OPCode::Sub, v("n"), n(1)))));
  Term program = Letrec("f", "n", body, app(v("f"), n(kDepth)));
  runBoth(Letrec("f", "n", body, app(v("f"), n(30))), Strategy::Sequential, 1000);
  Machine m(program, Strategy::Sequential);
  while (std::optional<Machine> next = m.step()) m = std::move(*next);
  Term t = m.term();
  long levels = 0;
  for (const Term* cur = &t; cur->kind() == Kind::App; cur = &cur->child(1)) ++levels;
  EXPECT_EQ(levels, kDepth);
  EXPECT_TRUE(value(t));
}

}  // namespace
}  // namespace korvi
