/*
 * Tests convert, which turns an application of an operator to exactly its number of operands into
 * a BinOp or UnOp node. Applications with fewer or more operands, operators used as arguments, and
 * if are left as they are. Each case pairs a parsed term, built with the shorthand constructors,
 * with its expected result, compared through dump. Other tests check that the operator leaf is
 * kept, that terms needing no change come back as the same node, that existing operator and
 * LazyApp nodes are converted inside, and that a million levels convert.
 */
#include "parser/convert.h"

#include <gtest/gtest.h>

#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

const Term plus = op(OPCode::Plus);
const Term notOp = op(OPCode::Not);

struct Case {
  const char* program;  // the text the parsed term comes from
  Term parsed;
  Term converted;
};

TEST(Convert, SaturatedOperatorApplications) {
  Term x = v("x"), y = v("y");
  // "+ 1 2 3" converts only its inner saturated part. In "not not 1", "f + 1 2" and "1 + 2" the
  // operator is not in function position, so nothing changes.
  const Case cases[] = {
      {"+ 1 2", app(plus, n(1), n(2)), BinOp(plus, n(1), n(2))},
      {"+ 1", app(plus, n(1)), app(plus, n(1))},
      {"+ 1 2 3", app(app(plus, n(1), n(2)), n(3)), app(BinOp(plus, n(1), n(2)), n(3))},
      {"+ (+ 1 2) 3", app(plus, app(plus, n(1), n(2)), n(3)),
       BinOp(plus, BinOp(plus, n(1), n(2)), n(3))},
      {"&& 1 0", app(op(OPCode::And), n(1), n(0)), BinOp(op(OPCode::And), n(1), n(0))},
      {"not 1", app(notOp, n(1)), UnOp(notOp, n(1))},
      {"not 1 2", app(notOp, n(1), n(2)), app(notOp, n(1), n(2))},
      {"not (not 1)", app(notOp, app(notOp, n(1))), UnOp(notOp, UnOp(notOp, n(1)))},
      {"not not 1", app(notOp, notOp, n(1)), app(notOp, notOp, n(1))},
      {"f + 1 2", app(app(v("f"), plus, n(1)), n(2)), app(app(v("f"), plus, n(1)), n(2))},
      {"1 + 2", app(n(1), plus, n(2)), app(n(1), plus, n(2))},
      {"f (not 1) 2", app(v("f"), app(notOp, n(1)), n(2)), app(v("f"), UnOp(notOp, n(1)), n(2))},
      {"\\x. + x 1", Lambda("x", app(plus, x, n(1))), Lambda("x", BinOp(plus, x, n(1)))},
      {"(\\x. x) (+ 1 2)", app(Lambda("x", x), app(plus, n(1), n(2))),
       app(Lambda("x", x), BinOp(plus, n(1), n(2)))},
      {"let y = + 1 2 in * y y",
       Let("y", app(plus, n(1), n(2)), app(op(OPCode::Mult), y, y)),
       Let("y", BinOp(plus, n(1), n(2)), BinOp(op(OPCode::Mult), y, y))},
      {"if > x 0 then x else - 0 x",
       IfThenElse(app(op(OPCode::Greater), x, n(0)), x, app(op(OPCode::Sub), n(0), x)),
       IfThenElse(BinOp(op(OPCode::Greater), x, n(0)), x, BinOp(op(OPCode::Sub), n(0), x))},
      {"letrec f = \\n. - n 1 in f 2",
       Letrec("f", "n", app(op(OPCode::Sub), v("n"), n(1)), app(v("f"), n(2))),
       Letrec("f", "n", BinOp(op(OPCode::Sub), v("n"), n(1)), app(v("f"), n(2)))},
      {"if 1", app(op(OPCode::If), n(1)), app(op(OPCode::If), n(1))},
      {"if 1 2 3 (if as an operator leaf)", app(app(op(OPCode::If), n(1), n(2)), n(3)),
       app(app(op(OPCode::If), n(1), n(2)), n(3))},
  };
  // Compared as dump text, with the program text shown on failure.
  for (const Case& c : cases) EXPECT_EQ(dump(convert(c.parsed)), dump(c.converted)) << c.program;
}

TEST(Convert, SaturatedOperatorKeepsItsLeaf) {
  Term t = app(plus, n(1), n(2));
  Term c = convert(t);
  ASSERT_EQ(c.kind(), Kind::BinOp);
  // identity compares nodes, not their structure, so the new BinOp must hold the very leaf `plus`.
  EXPECT_EQ(c.child(0).identity(), plus.identity());
  Term u = convert(app(notOp, n(1)));
  EXPECT_EQ(u.child(0).identity(), notOp.identity());
}

TEST(Convert, TermsWithoutSaturationComeBackShared) {
  const Term cases[] = {v("x"), plus, notOp, n(7),
                        app(Lambda("x", v("x")), app(v("f"), v("y"))),
                        Letrec("f", "x", app(v("f"), v("x")), Let("y", n(1), v("y")))};
  // No node here needs a change, so convert must return the input node itself.
  for (const Term& t : cases) EXPECT_EQ(convert(t).identity(), t.identity()) << dump(t);
}

TEST(Convert, OperatorNodesAndLazyApplicationsKeepTheirConstructor) {
  Term bin = BinOp(plus, app(plus, n(1), n(2)), v("x"));
  EXPECT_EQ(dump(convert(bin)), dump(BinOp(plus, BinOp(plus, n(1), n(2)), v("x"))));
  Term lazy = LazyApp(app(notOp, n(0)), app(plus, n(1), n(2)));
  EXPECT_EQ(dump(convert(lazy)), dump(LazyApp(UnOp(notOp, n(0)), BinOp(plus, n(1), n(2)))));
}

TEST(Convert, UnaryOperatorNodeConvertsItsFields) {
  Term t = UnOp(notOp, app(notOp, n(1)));
  EXPECT_EQ(dump(convert(t)), dump(UnOp(notOp, UnOp(notOp, n(1)))));
}

TEST(Convert, MillionLevelsDeep) {
  constexpr int kDepth = 1000000;
  Term nots = n(0);
  Term sums = n(0);
  Term lambdas = app(plus, n(1), n(2));
  for (int i = 0; i < kDepth; ++i) {
    nots = app(notOp, std::move(nots));
    sums = app(plus, n(1), std::move(sums));
    lambdas = Lambda("x", std::move(lambdas));
  }
  Term c = convert(nots);
  // Checks the top three levels, following each UnOp's operand at child 1.
  for (int i = 0; i < 3; ++i, c = Term(c.child(1))) EXPECT_EQ(c.kind(), Kind::UnOp);
  Term s = convert(sums);
  EXPECT_EQ(s.kind(), Kind::BinOp);
  // For a BinOp, child 0 is the operator, so child 2, the second operand, is the nested sum.
  EXPECT_EQ(s.child(2).kind(), Kind::BinOp);
  const Term* l = &(s = convert(lambdas));
  // Walks through all million Lambda bodies. The innermost saturated + must have become a BinOp.
  for (int i = 0; i < kDepth; ++i) l = &l->child(0);
  EXPECT_EQ(l->kind(), Kind::BinOp);
}

}  // namespace
}  // namespace korvi
