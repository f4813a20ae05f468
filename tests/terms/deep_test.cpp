// Terms a million levels deep: every operation must finish without
// overflowing the stack, destruction included.
#include <gtest/gtest.h>

#include "terms/eval.h"
#include "terms/subst.h"

namespace korvi {
namespace {

constexpr long kDepth = 1000000;

// f a1 a2 ... an: an application chain whose redex sits at the bottom.
Term applicationChain(Term head, long n, const Term& arg = Var("x")) {
  Term t = std::move(head);
  for (long i = 0; i < n; ++i) t = App(std::move(t), arg);
  return t;
}

// 1 + (1 + (... + (I 0))): a right-leaning operator chain.
Term operatorChain(long n) {
  Term t = App(Lambda("y", Var("y")), Num(0L));
  for (long i = 0; i < n; ++i) t = BinOp(Op(OPCode::Plus), Num(1), std::move(t));
  return t;
}

// Whether `t` is `chain`, an operator chain of `n` additions, after its step:
// the same additions down to `0`, their operators and left operands shared.
testing::AssertionResult steppedOperatorChain(const Term& t, const Term& chain, long n) {
  const Term* got = &t;
  const Term* was = &chain;
  for (long level = 0; level < n; ++level) {
    if (got->kind() != Kind::BinOp || !got->child(0).isOp(OPCode::Plus) || !got->child(1).isNum() ||
        got->child(1).number() != 1)
      return testing::AssertionFailure() << "no 1 + _ at level " << level;
    if (got->child(0).identity() != was->child(0).identity() ||
        got->child(1).identity() != was->child(1).identity())
      return testing::AssertionFailure() << "operands not shared at level " << level;
    got = &got->child(2);
    was = &was->child(2);
  }
  if (!got->isNum() || got->number() != 0)
    return testing::AssertionFailure() << "no 0 at the bottom";
  return testing::AssertionSuccess();
}

TEST(Deep, BuildCopyAndDestroy) {
  Term chain = applicationChain(Var("f"), kDepth);
  Term copy = chain;
  EXPECT_EQ(copy.identity(), chain.identity());
  chain = Num(1);  // the copy alone holds the chain now, every node of it
  const Term* cur = &copy;
  long apps = 0;
  while (cur->kind() == Kind::App) {
    const Term& arg = cur->child(1);
    ASSERT_TRUE(arg.kind() == Kind::Var && arg.name() == "x") << "argument at level " << apps;
    cur = &cur->child(0);
    ++apps;
  }
  EXPECT_EQ(apps, kDepth);
  ASSERT_EQ(cur->kind(), Kind::Var);
  EXPECT_EQ(cur->name(), "f");
  copy = Num(2);  // releases the chain
}

TEST(Deep, SubstitutionAndFreeVariables) {
  Term chain = applicationChain(Var("f"), kDepth);
  Term replaced = subs({{"x", Num(1)}}, chain);
  EXPECT_EQ(replaced.child(1).kind(), Kind::Num);
  EXPECT_EQ(fv(chain), (std::vector<Name>{"f", "x"}));
  EXPECT_TRUE(fv(replaced) == std::vector<Name>{"f"});
}

TEST(Deep, StepAtTheBottomOfAnApplicationChain) {
  Term chain = applicationChain(App(Lambda("y", Var("y")), Num(1)), kDepth, Num(2));
  EXPECT_FALSE(value(chain));
  for (auto step : {&eval, &evalPar}) {
    std::optional<Term> next = step(chain);
    ASSERT_TRUE(next);
    // The rebuilt path keeps the arguments shared.
    EXPECT_EQ(next->child(1).identity(), chain.child(1).identity());
  }
}

TEST(Deep, StepAtTheBottomOfAnOperatorChain) {
  Term chain = operatorChain(kDepth);
  for (auto step : {&eval, &evalPar}) {
    std::optional<Term> next = step(chain);
    ASSERT_TRUE(next);
    EXPECT_TRUE(steppedOperatorChain(*next, chain, kDepth));
  }
}

TEST(Deep, RecursionThatGrowsItsTerm) {
  // letrec sum n = if n == 0 then 0 else n + sum (n - 1) in sum 1000:
  // the pending additions form a deep operator chain before it folds back.
  Term n = Var("n");
  Term body = IfThenElse(
      BinOp(Op(OPCode::Equal), n, Num(0L)), Num(0L),
      BinOp(Op(OPCode::Plus), n, App(Var("sum"), BinOp(Op(OPCode::Sub), n, Num(1)))));
  Term t = Letrec("sum", "n", body, App(Var("sum"), Num(1000)));
  long steps = 0;
  while (std::optional<Term> next = eval(t)) {
    t = std::move(*next);
    ++steps;
  }
  ASSERT_TRUE(t.isNum());
  EXPECT_EQ(t.number(), 500500);
  EXPECT_GT(steps, 1000 * 5);
}

}  // namespace
}  // namespace korvi
