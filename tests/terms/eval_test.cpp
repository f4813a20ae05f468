/*
 * Tests the single-step functions eval (sequential) and evalPar (parallel) and the value
 * predicate. One table compares one-step results as dumps, another checks what counts as a value,
 * and multi-step runs check traces, final numbers, step counts, and which subterms a step shares
 * by node identity with its input.
 */
#include "terms/eval.h"

#include <gtest/gtest.h>

#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

// The identity lambda serves as the simplest redex: app(I(), t) contracts to t in one beta step.
Term I() { return Lambda("x", Var("x")); }
// Builds (\x. x x)(\x. x x), whose beta step gives back the same term, so it never reaches a
// value.
Term selfApp() {
  Term w = Lambda("x", app(Var("x"), Var("x")));
  return app(w, w);
}

// Renders a step result as its dump, or as "none" when the step function gives no term, to match
// the table columns.
std::string stepped(const std::optional<Term>& t) { return t ? dump(*t) : "none"; }

// Each case pairs a term with the expected dump after one eval step and after one evalPar step.
struct StepCase {
  const char* what;
  Term term;
  const char* sequential;  // dump of eval's result, or "none"
  const char* parallel;    // dump of evalPar's result, or "none"
};

// Where the two strategies agree the two columns hold the same text.
TEST(Step, Table) {
  // 10^20 does not fit in a 64-bit long, so the product case shows that Num keeps GMP integers:
  // 10^20 times 10^20 gives 10^40.
  mpz_class e20("100000000000000000000");
  // Comparisons and logic give 1 or 0, and any non-zero number, -1 included, counts as true; a
  // term that no rule fits, such as an operator applied to a lambda, gives none. Where both sides
  // are non-values, eval steps only the left side, while evalPar steps both or, if one side is
  // stuck, gives none.
  const StepCase cases[] = {
      {"number", Num(7), "none", "none"},
      {"variable", Var("x"), "none", "none"},
      {"operator", op(OPCode::Plus), "none", "none"},
      {"no step under lambda", Lambda("x", app(I(), Num(1))), "none", "none"},
      {"partial application is a value", app(op(OPCode::Plus), Num(1)), "none", "none"},
      {"beta", app(I(), Num(5)), "Num(5)", "Num(5)"},
      {"sub", bin(OPCode::Sub, Num(3), Num(5)), "Num(-2)", "Num(-2)"},
      {"greater", bin(OPCode::Greater, Num(2), Num(2)), "Num(0)", "Num(0)"},
      {"less", bin(OPCode::Less, Num(1), Num(2)), "Num(1)", "Num(1)"},
      {"equal", bin(OPCode::Equal, Num(2), Num(2)), "Num(1)", "Num(1)"},
      {"and is a truth value", bin(OPCode::And, Num(2), Num(3)), "Num(1)", "Num(1)"},
      {"or of zero and negative", bin(OPCode::Or, Num(0), Num(-4)), "Num(1)", "Num(1)"},
      {"or of zeros", bin(OPCode::Or, Num(0), Num(0)), "Num(0)", "Num(0)"},
      {"and needs two numbers", bin(OPCode::And, Num(0), I()), "none", "none"},
      {"not 7", UnOp(op(OPCode::Not), Num(7)), "Num(0)", "Num(0)"},
      {"not -1", UnOp(op(OPCode::Not), Num(-1)), "Num(0)", "Num(0)"},
      {"not 0", UnOp(op(OPCode::Not), Num(0)), "Num(1)", "Num(1)"},
      {"not of lambda", UnOp(op(OPCode::Not), I()), "none", "none"},
      {"applied not", app(op(OPCode::Not), Num(0)), "Num(1)", "Num(1)"},
      {"applied not of lambda", app(op(OPCode::Not), I()), "none", "none"},
      {"product of 10^20", bin(OPCode::Mult, Num(e20), Num(e20)),
       "Num(10000000000000000000000000000000000000000)",
       "Num(10000000000000000000000000000000000000000)"},
      {"applied binary", app(app(op(OPCode::Sub), Num(5)), Num(3)), "Num(2)", "Num(2)"},
      {"applied binary of lambda", app(app(op(OPCode::Plus), Num(5)), I()), "none", "none"},
      {"not applied twice", app(app(op(OPCode::Not), Num(0)), Num(5)), "App(Num(1), Num(5))",
       "App(Num(1), Num(5))"},
      {"number applied to value", app(Num(1), Num(5)), "none", "none"},
      {"if applied to number is a value", app(op(OPCode::If), Num(1)), "none", "none"},
      {"if value applied further", app(app(op(OPCode::If), Num(1)), Num(2)), "none", "none"},
      {"stuck function part", app(Var("g"), app(I(), Num(1))), "none", "none"},
      {"number function steps argument", app(Num(3), app(I(), Num(1))), "App(Num(3), Num(1))",
       "App(Num(3), Num(1))"},
      {"let with stuck bound term", Let("x", app(Var("g"), Num(1)), Num(2)), "none", "none"},
      {"let", Let("x", Num(1), Var("y")), R"(Var("y"))", R"(Var("y"))"},
      {"letrec unused", Letrec("f", "x", Var("x"), Num(5)), "Num(5)", "Num(5)"},
      {"if true negative", IfThenElse(Num(-1), app(I(), Num(1)), Num(2)),
       R"(App(Lambda("x", Var("x")), Num(1)))", R"(App(Lambda("x", Var("x")), Num(1)))"},
      {"if false", IfThenElse(Num(0), Num(1), app(I(), Num(2))),
       R"(App(Lambda("x", Var("x")), Num(2)))", R"(App(Lambda("x", Var("x")), Num(2)))"},
      {"if lambda", IfThenElse(I(), Num(1), Num(2)), "none", "none"},
      {"if partial application", IfThenElse(app(op(OPCode::Plus), Num(1)), Num(1), Num(2)),
       "none", "none"},
      {"unop with a non-unary operator", UnOp(op(OPCode::Plus), app(I(), Num(1))), "none",
       "none"},
      {"binop with a non-binary operator", bin(OPCode::Not, app(I(), Num(1)), Num(2)), "none",
       "none"},
      {"binop whose operator is no leaf", BinOp(I(), app(I(), Num(1)), Num(2)), "none", "none"},
      // The strategies differ only where both sides are non-values.
      {"both sides step", app(app(I(), I()), app(I(), Num(5))),
       R"(App(Lambda("x", Var("x")), App(Lambda("x", Var("x")), Num(5))))",
       R"(App(Lambda("x", Var("x")), Num(5)))"},
      {"second side stuck", app(app(I(), I()), Var("z")),
       R"(App(Lambda("x", Var("x")), Var("z")))", "none"},
      {"first side stuck", app(Var("z"), app(I(), Num(5))), "none", "none"},
      {"operands step together", bin(OPCode::Plus, app(I(), Num(1)), app(I(), Num(2))),
       R"(BinOp(Op(Plus), Num(1), App(Lambda("x", Var("x")), Num(2))))",
       "BinOp(Op(Plus), Num(1), Num(2))"},
      {"second operand stuck", bin(OPCode::Plus, app(I(), Num(1)), Var("z")),
       R"(BinOp(Op(Plus), Num(1), Var("z")))", "none"},
      {"second operand steps", bin(OPCode::Sub, Num(1), app(I(), Num(2))),
       "BinOp(Op(Sub), Num(1), Num(2))", "BinOp(Op(Sub), Num(1), Num(2))"},
      {"condition steps sequentially", IfThenElse(app(app(I(), I()), app(I(), Num(1))), Num(1), Num(2)),
       R"(IfThenElse(App(Lambda("x", Var("x")), App(Lambda("x", Var("x")), Num(1))), Num(1), Num(2)))",
       R"(IfThenElse(App(Lambda("x", Var("x")), App(Lambda("x", Var("x")), Num(1))), Num(1), Num(2)))"},
      {"let bound term steps in parallel", Let("x", app(app(I(), I()), app(I(), Num(1))), Var("b")),
       R"(Let("x", App(Lambda("x", Var("x")), App(Lambda("x", Var("x")), Num(1))), Var("b")))",
       R"(Let("x", App(Lambda("x", Var("x")), Num(1)), Var("b")))"},
      {"lazy conditional true", LazyApp(LazyApp(app(op(OPCode::If), Num(2)), Num(1)), app(I(), Num(0))),
       "Num(1)", "Num(1)"},
      {"lazy conditional false", LazyApp(LazyApp(app(op(OPCode::If), Num(0)), Num(1)), Num(2)),
       "Num(2)", "Num(2)"},
      {"lazy condition steps",
       LazyApp(LazyApp(app(op(OPCode::If), bin(OPCode::And, Num(2), Num(3))), Num(1)), Num(2)),
       "LazyApp(LazyApp(App(Op(If), Num(1)), Num(1)), Num(2))",
       "LazyApp(LazyApp(App(Op(If), Num(1)), Num(1)), Num(2))"},
      {"lazy condition not a number", LazyApp(LazyApp(app(op(OPCode::If), I()), Num(1)), Num(2)),
       "none", "none"},
      {"other lazy application", LazyApp(I(), Num(1)), "none", "none"},
  };
  // Each strategy's result is checked separately, so one mismatch does not hide the other, and
  // c.what names the failing case.
  for (const StepCase& c : cases) {
    EXPECT_EQ(stepped(eval(c.term)), c.sequential) << c.what;
    EXPECT_EQ(stepped(evalPar(c.term)), c.parallel) << c.what;
  }
}

// In this table, operators, numbers, lambdas and If or binary operators applied to one value are
// values, even when that value is itself a partial application; variables, Not applied to a
// number, redexes and BinOp, Let and IfThenElse nodes are not.
TEST(Value, Table) {
  const std::pair<Term, bool> cases[] = {
      {op(OPCode::Plus), true},
      {Num(3), true},
      {I(), true},
      {Var("x"), false},
      {app(op(OPCode::If), Num(0)), true},
      {app(op(OPCode::If), Var("x")), false},
      {app(op(OPCode::Plus), app(op(OPCode::Mult), Num(2))), true},
      {app(op(OPCode::Plus), Var("y")), false},
      {app(op(OPCode::Not), Num(1)), false},
      {app(I(), Num(1)), false},
      {bin(OPCode::Plus, Num(1), Num(2)), false},
      {Let("x", Num(1), Num(2)), false},
      {IfThenElse(Num(1), Num(2), Num(3)), false},
  };
  // The dump labels each failing case, because the pairs carry no name.
  for (const auto& [term, expected] : cases) EXPECT_EQ(value(term), expected) << dump(term);
}

using Stepper = std::optional<Term> (*)(const Term&);

// Takes the term by value, records its dump and then one dump per step, and stops early when the
// stepper gives none, so a trace of k+1 entries means k steps.
std::vector<std::string> run(Term t, Stepper step, int limit) {
  std::vector<std::string> trace{dump(t)};
  for (int i = 0; i < limit; ++i) {
    std::optional<Term> next = step(t);
    if (!next) break;
    t = std::move(*next);
    trace.push_back(dump(t));
  }
  return trace;
}

// With a limit of three, four identical dumps show that each of the three steps gives back the
// self-application.
TEST(Run, SelfApplicationStepsToItself) {
  Term t = selfApp();
  for (Stepper step : {&eval, &evalPar}) {
    std::vector<std::string> trace = run(t, step, 3);
    ASSERT_EQ(trace.size(), 4u);
    for (const std::string& s : trace) EXPECT_EQ(s, trace[0]);
  }
}

// eval contracts the left operand, then the right, then adds: three steps and a trace of four
// entries. evalPar contracts both operands at once and then adds: two steps and three entries.
// Both end at Num(3).
TEST(Run, OperandsInThreeSequentialStepsAndTwoParallel) {
  Term t = bin(OPCode::Plus, app(I(), Num(1)), app(Lambda("y", Var("y")), Num(2)));
  EXPECT_EQ(run(t, &eval, 10).size(), 4u);
  EXPECT_EQ(run(t, &evalPar, 10).size(), 3u);
  EXPECT_EQ(run(t, &eval, 10).back(), "Num(3)");
  EXPECT_EQ(run(t, &evalPar, 10).back(), "Num(3)");
}

// t is (ii ii)(ii ii); one parallel step turns every ii into I, which gives (I I)(I I), that is,
// app(ii, ii).
TEST(Run, FourRedexesInOneParallelStep) {
  Term ii = app(I(), I());
  Term t = app(app(ii, ii), app(ii, ii));
  EXPECT_EQ(stepped(evalPar(t)), dump(app(ii, ii)));
}

// The expected trace shows the unfolding: f becomes a lambda whose body wraps x in the same
// letrec, beta passes 3 into it, and the letrec, now unused, steps to its body.
TEST(Run, LetrecUnfolds) {
  // letrec f x = x applied to 3: App, then unfolding, then the body.
  Term e1 = Var("x");
  std::vector<std::string> trace = run(Letrec("f", "x", e1, app(Var("f"), Num(3))), &eval, 10);
  std::vector<std::string> expected = {
      R"(Letrec("f", "x", Var("x"), App(Var("f"), Num(3))))",
      R"(App(Lambda("x", Letrec("f", "x", Var("x"), Var("x"))), Num(3)))",
      R"(Letrec("f", "x", Var("x"), Num(3)))",
      "Num(3)",
  };
  EXPECT_EQ(trace, expected);
}

// letrec fact n = if n == 0 then 1 else n * fact (n - 1) in fact k
Term factorial(long k) {
  Term n = Var("n");
  Term body = IfThenElse(bin(OPCode::Equal, n, Num(0)), Num(1),
                         bin(OPCode::Mult, n, app(Var("fact"), bin(OPCode::Sub, n, Num(1)))));
  // fact k reduces to k!; for example, 20! = 2432902008176640000 still fits in 64 bits, while 30!
  // does not.
  return Letrec("fact", "n", body, app(Var("fact"), Num(k)));
}

TEST(Run, RecursionThroughSeveralCalls) {
  for (Stepper step : {&eval, &evalPar}) {
    std::vector<std::string> trace = run(factorial(20), step, 10000);
    EXPECT_EQ(trace.back(), "Num(2432902008176640000)");
    // A trace shorter than the limit shows that the run stopped on its own at the value rather
    // than being cut off.
    EXPECT_LT(trace.size(), 10000u);
  }
  // 30! is 265252859812191058636308480000000, far beyond 64 bits, so this checks big-integer
  // multiplication through recursion, with a larger step limit for eval only.
  EXPECT_EQ(run(factorial(30), &eval, 100000).back(), "Num(265252859812191058636308480000000)");
}

// identity compares nodes rather than structure: equal identities mean the step reused the input's
// own node instead of building a new one.
TEST(Run, StepSharesWhatItDoesNotChange) {
  Term one = Num(1);
  Term two = Num(2);
  Term right = app(I(), two);
  Term t = app(app(I(), one), right);
  // The sequential step leaves the argument alone.
  std::optional<Term> seq = eval(t);
  ASSERT_TRUE(seq);
  // t is (I 1)(I 2); eval contracts only the function part to the very node `one`, and leaves the
  // argument `right` untouched.
  EXPECT_EQ(seq->child(0).identity(), one.identity());
  EXPECT_EQ(seq->child(1).identity(), right.identity());
  // The parallel step contracts both sides; each result is the value that
  // the substitution put in, not a copy of it.
  std::optional<Term> par = evalPar(t);
  ASSERT_TRUE(par);
  EXPECT_EQ(dump(*par), "App(Num(1), Num(2))");
  // The results keep the identities of `one` and `two` because beta substitution inserted those
  // argument nodes themselves.
  EXPECT_EQ(par->child(0).identity(), one.identity());
  EXPECT_EQ(par->child(1).identity(), two.identity());
}

TEST(Run, ParallelStepSharesWhatLiesOffItsPaths) {
  Term w = Lambda("y", Var("y"));
  Term plus = Op(OPCode::Plus);
  Term left = app(app(I(), Num(1)), w);  // steps in its function part only
  Term t = BinOp(plus, left, app(I(), Num(2)));
  std::optional<Term> par = evalPar(t);
  ASSERT_TRUE(par);
  // left is (I 1) w, so only its function part steps; the Plus leaf and w lie off the rewritten
  // paths and must come back as the same nodes.
  EXPECT_EQ(dump(*par), R"(BinOp(Op(Plus), App(Num(1), Lambda("y", Var("y"))), Num(2)))");
  EXPECT_EQ(par->child(0).identity(), plus.identity());
  EXPECT_EQ(par->child(1).child(1).identity(), w.identity());
  // A side that has no step leaves the whole term without one.
  EXPECT_FALSE(evalPar(BinOp(plus, left, Var("z"))));
}

}  // namespace
}  // namespace korvi
