/*
 * Checks subs, which applies a map from names to terms to a term, and fv, which lists the free
 * names of a term or of a map. The table test compares the dump of each result with its expected
 * text. Binders keep their own names from the map, and inserted terms are not substituted again. A
 * second test checks by identity that subs reuses the inserted term and any subterm it leaves
 * unchanged. The fv tests pin the order of the names as well as their set.
 */
#include "terms/subst.h"

#include <gtest/gtest.h>

#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

Term x() { return Var("x"); }
Term y() { return Var("y"); }

// One row of the table; what labels the row in a failure message.
struct SubsCase {
  const char* what;
  Subst map;
  Term term;
  const char* expected;
};

// "simultaneous" shows that the y put in for x is not then replaced by 1; "let body only" and
// "letrec scopes" show that the bound names are kept in the scopes they bind but replaced
// elsewhere; "capture" expects no renaming, so the inserted y ends up under the λy.
TEST(Subs, Table) {
  const SubsCase cases[] = {
      {"empty map", {}, app(x(), Var("free")), R"(App(Var("x"), Var("free")))"},
      {"hit", {{"x", Num(1)}}, x(), "Num(1)"},
      {"miss", {{"x", Num(1)}}, y(), R"(Var("y"))"},
      {"simultaneous", {{"x", y()}, {"y", Num(1)}}, app(x(), y()), R"(App(Var("y"), Num(1)))"},
      {"lambda hides", {{"x", Num(1)}}, Lambda("x", x()), R"(Lambda("x", Var("x")))"},
      {"under lambda",
       {{"x", Num(1)}},
       Lambda("y", app(x(), y())),
       R"(Lambda("y", App(Num(1), Var("y"))))"},
      {"let body only", {{"x", Num(1)}}, Let("x", x(), x()), R"(Let("x", Num(1), Var("x")))"},
      {"letrec scopes",
       {{"f", Num(1)}, {"x", Num(2)}, {"y", Num(3)}},
       Letrec("f", "x", app(app(Var("f"), x()), y()), app(Var("f"), x())),
       R"(Letrec("f", "x", App(App(Var("f"), Var("x")), Num(3)), App(Var("f"), Num(2))))"},
      {"capture",
       {{"x", Lambda("z", y())}},
       Lambda("y", x()),
       R"(Lambda("y", Lambda("z", Var("y"))))"},
      {"operator nodes",
       {{"x", Num(1)}},
       BinOp(Op(OPCode::Plus), x(), x()),
       "BinOp(Op(Plus), Num(1), Num(1))"},
      {"lazy and conditional",
       {{"x", Num(7)}},
       LazyApp(IfThenElse(x(), UnOp(Op(OPCode::Not), x()), y()), x()),
       R"(LazyApp(IfThenElse(Num(7), UnOp(Op(Not), Num(7)), Var("y")), Num(7)))"},
  };
  // Comparing dumps checks structure only; sharing is checked by the next test.
  for (const SubsCase& c : cases) EXPECT_EQ(dump(subs(c.map, c.term)), c.expected) << c.what;
}

// identity tells nodes apart, so equal values built separately would fail these checks.
TEST(Subs, SharesTheInsertedTermAndUntouchedSubterms) {
  Term v = Lambda("z", Var("z"));
  Term untouched = Lambda("x", app(x(), x()));
  Term t = app(app(x(), x()), untouched);
  Term r = subs({{"x", v}}, t);
  EXPECT_EQ(r.child(0).child(0).identity(), v.identity());
  EXPECT_EQ(r.child(0).child(1).identity(), v.identity());
  // Under Lambda("x", …) the map's only name is bound, so the whole lambda comes back as the same
  // node.
  EXPECT_EQ(r.child(1).identity(), untouched.identity());
  // An empty map returns the very node it is given.
  EXPECT_EQ(subs({}, t).identity(), t.identity());
}

using Names = std::vector<Name>;

// Names come in order of first occurrence with duplicates dropped: Plus b a gives b before a, not
// a sorted list. In the last case x is bound inside the lambda but free in the argument, so it is
// listed once.
TEST(FreeVariables, OfTerms) {
  const std::pair<Term, Names> cases[] = {
      {app(app(x(), y()), x()), {"x", "y"}},
      {Lambda("x", app(x(), y())), {"y"}},
      {Let("x", x(), app(x(), y())), {"x", "y"}},
      {Letrec("f", "x", app(app(Var("f"), x()), y()), app(Var("f"), Var("z"))), {"y", "z"}},
      {BinOp(Op(OPCode::Plus), Var("b"), Var("a")), {"b", "a"}},
      {Num(3), {}},
      {Op(OPCode::Plus), {}},
      {UnOp(Op(OPCode::Not), Num(0)), {}},
      {app(Lambda("x", x()), x()), {"x"}},
  };
  for (const auto& [term, names] : cases) EXPECT_EQ(fv(term), names) << dump(term);
}

// The expected list starts with the keys in key order, a then b. Then come the free names of each
// value in that order that are not listed yet: z from a's value, then x and y from b's value.
TEST(FreeVariables, OfAMap) {
  Subst m{{"b", app(x(), y())}, {"a", app(Var("b"), Var("z"))}};
  EXPECT_EQ(fv(m), (Names{"a", "b", "z", "x", "y"}));
}

}  // namespace
}  // namespace korvi
