/*
 * Tests pretty and prettyOP, which turn terms into text, against expected strings for each
 * operator, numbers, each constructor, the application rule and whole programs. They also print
 * terms a million levels deep. A reused Printer must give the same text as pretty for each term,
 * whatever it printed before.
 */
#include "parser/pretty.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

struct Case {
  Term term;
  std::string text;
};

// On a mismatch the term is shown as dump text, since its printed form is what is being tested.
void expectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(pretty(c.term), c.text) << dump(c.term);
}

TEST(PrettyOP, EveryOperator) {
  const std::pair<OPCode, const char*> table[] = {
      {OPCode::Not, "not"},    {OPCode::And, "and"},   {OPCode::Or, "or"},
      {OPCode::Plus, "+"},     {OPCode::Mult, "*"},    {OPCode::Sub, "-"},
      {OPCode::Greater, ">"},  {OPCode::Less, "<"},    {OPCode::Equal, "=="},
      {OPCode::If, "if"}};
  // The operator's name and a bare Op leaf must print the same text.
  for (auto [o, text] : table) {
    EXPECT_EQ(prettyOP(o), text);
    EXPECT_EQ(pretty(Op(o)), text);
  }
}

TEST(Pretty, Numbers) {
  expectAll({{n(0), "0"},
             {n(-5), "-5"},
             {Num(mpz_class("0000123", 10)), "123"},
             {Num(mpz_class("1234567890123456789012345678901234567890")),
              "1234567890123456789012345678901234567890"},
             {Num(mpz_class("-1234567890123456789012345678901234567890")),
              "-1234567890123456789012345678901234567890"},
             // the ends of a machine word, and one past them
             {n(std::numeric_limits<long>::min()), "-9223372036854775808"},
             {n(std::numeric_limits<long>::max()), "9223372036854775807"},
             {Num(mpz_class("-9223372036854775809")), "-9223372036854775809"},
             {Num(mpz_class("9223372036854775808")), "9223372036854775808"}});
}

TEST(Pretty, ConstructorForms) {
  Term x = v("x");
  expectAll({{v("größe_1"), "größe_1"},
             {lam("x", lam("y", lam("z", x))), "\\x.\\y.\\z.x"},
             {lam("x", bin(OPCode::Plus, x, n(1))), "\\x.( x + 1 )"},
             {LazyApp(v("f"), n(1)), "(lazyApp (f) (1))"},
             {Let("x", n(1), x), "(let [x=1] x)"},
             {Letrec("f", "n", v("n"), app(v("f"), n(3))), "(letrec [f=\\n.n] f (3))"},
             {UnOp(op(OPCode::Not), x), "( not x )"},
             {bin(OPCode::And, x, v("y")), "( x and y )"},
             {bin(OPCode::Or, x, v("y")), "( x or y )"},
             {bin(OPCode::Sub, n(1), n(-2)), "( 1 - -2 )"},
             {bin(OPCode::Plus, n(-3), n(4)), "( -3 + 4 )"},
             {IfThenElse(v("a"), IfThenElse(v("b"), v("c"), v("d")), v("e")),
              "if a then if b then c else d else e"},
             {bin(OPCode::Plus, lam("x", x), IfThenElse(x, x, x)), "( \\x.x + if x then x else x )"}});
}

// The six rows of the application rule, each with its usual examples.
TEST(Pretty, ApplicationRule) {
  // After a variable, only a variable argument is bare. Every other argument, even a number or an
  // application, is wrapped, so an operator node gets doubled parentheses.
  Term f = v("f"), a = v("a"), x = v("x");
  Term ite = IfThenElse(v("c"), v("t"), v("e"));
  Term let = Let("x", n(1), x);
  // After an application, numbers, operator nodes and conditionals are bare, while lambdas and
  // applications are wrapped. Any other function is itself wrapped.
  expectAll({
      // after a variable
      {app(f, x), "f x"},
      {app(f, n(5)), "f (5)"},
      {app(f, n(-5)), "f (-5)"},
      {app(f, op(OPCode::Plus)), "f (+)"},
      {app(f, app(v("g"), x)), "f (g x)"},
      {app(f, bin(OPCode::Plus, x, n(1))), "f (( x + 1 ))"},
      {app(f, let), "f ((let [x=1] x))"},
      {app(f, lam("x", x)), "f (\\x.x)"},
      // after an application
      {app(f, a, lam("x", x)), "f a (\\x.x)"},
      {app(f, a, app(v("g"), v("b"))), "f a (g b)"},
      {app(f, a, n(5)), "f a 5"},
      {app(f, a, n(-5)), "f a -5"},
      {app(f, a, bin(OPCode::Plus, x, n(1))), "f a ( x + 1 )"},
      {app(f, a, ite), "f a if c then t else e"},
      {app(f, a, let), "f a (let [x=1] x)"},
      {app(app(f, x, v("y")), v("z")), "f x y z"},
      {app(f, app(v("g"), x), v("y")), "f (g x) y"},
      // any other function field
      {app(lam("x", x), v("y")), "(\\x.x) y"},
      {app(n(1), n(2)), "(1) (2)"},
      {app(n(-3), x), "(-3) x"},
      {app(op(OPCode::Plus), n(1)), "(+) (1)"},
      {app(IfThenElse(v("c"), f, v("g")), x), "(if c then f else g) x"},
      {app(bin(OPCode::Plus, n(1), n(2)), n(3)), "(( 1 + 2 )) (3)"},
      {app(LazyApp(f, x), x), "((lazyApp (f) (x))) x"},
      {app(op(OPCode::If), n(1)), "(if) (1)"},
  });
}

TEST(Pretty, WorkedPrograms) {
  Term x = v("x"), y = v("y"), nn = v("n");
  // The factorial term exercises letrec, if, comparison, multiplication and an application whose
  // argument is an operator node.
  Term fact = Letrec(
      "fact", "n",
      IfThenElse(bin(OPCode::Equal, nn, n(0)), n(1),
                 bin(OPCode::Mult, nn, app(v("fact"), bin(OPCode::Sub, nn, n(1))))),
      app(v("fact"), n(5)));
  expectAll({
      {Let("f", lam("x", lam("y", bin(OPCode::Plus, x, y))), app(v("f"), n(1), n(2))),
       "(let [f=\\x.\\y.( x + y )] f (1) 2)"},
      {fact, "(letrec [fact=\\n.if ( n == 0 ) then 1 else ( n * fact (( n - 1 )) )] fact (5))"},
      {app(lam("x", x), n(-3)), "(\\x.x) (-3)"},
      {app(app(v("f"), v("a"), IfThenElse(v("c"), v("t"), v("e"))), v("z")),
       "f a if c then t else e z"},
  });
}

TEST(Pretty, OperatorFieldThatIsNoLeafPrintsItsOwnText) {
  // A non-leaf in the operator field prints through pretty: an UnOp as "( op x )", a BinOp with
  // the operator between its operands.
  EXPECT_EQ(pretty(UnOp(v("g"), n(1))), "( g 1 )");
  EXPECT_EQ(pretty(BinOp(app(v("g"), v("h")), n(1), n(2))), "( 1 g h 2 )");
}

TEST(Pretty, MillionLevelsDeep) {
  constexpr int kDepth = 1000000;
  Term lambdas = v("x");
  Term args = v("x");
  Term chain = v("f");
  for (int i = 0; i < kDepth; ++i) {
    lambdas = lam("x", std::move(lambdas));
    args = app(v("f"), std::move(args));
    chain = app(std::move(chain), n(1));
  }
  std::string l = pretty(lambdas);
  // Each level adds "\x.", 3 characters, and the final x adds 1: 3 × kDepth + 1.
  EXPECT_EQ(l.size(), 3u * kDepth + 1);
  EXPECT_EQ(l.substr(0, 7), "\\x.\\x.\\");
  std::string a = pretty(args);
  // The innermost "f x" is 3 characters, and each of the other kDepth - 1 levels adds "f (" and
  // ")": 3 + 4(kDepth - 1) = 4 × kDepth - 1.
  EXPECT_EQ(a.size(), 4u * kDepth - 1);
  EXPECT_EQ(a.substr(0, 8), "f (f (f ");
  EXPECT_EQ(a.substr(a.find('x') - 3, 6), "(f x))");
  std::string c = pretty(chain);
  EXPECT_EQ(c.substr(0, 8), "f (1) 1 ");
  // The first application "f (1)" is 5 characters, and each later " 1" adds 2: 1 + 4 + 2(kDepth -
  // 1).
  EXPECT_EQ(c.size(), 1u + 4u + 2u * (kDepth - 1));
}

// One printer, term after term: each text is exactly `pretty`'s, whatever
// the printer printed before, bigger or smaller, deeper or shallower.
TEST(Printer, PrintsEachTermAsPrettyDoes) {
  Term chain = v("x");  // a sum 100,000 levels deep: each level leaves its " )" waiting
  for (long i = 0; i < 100000; ++i) chain = bin(OPCode::Plus, n(i), std::move(chain));
  Term big = Num(mpz_class("-1234567890123456789012345678901234567890"));
  // The order goes from small to the deep chain and back, with the chain printed twice in a row,
  // so each print follows terms of different size and depth.
  const Term terms[] = {v("y"),
                        chain,
                        app(v("f"), lam("x", v("x"))),
                        chain,
                        chain,
                        Let("x", big, IfThenElse(v("c"), UnOp(op(OPCode::Not), v("x")), n(3))),
                        app(chain, chain),
                        n(-5)};
  Printer printer;
  for (std::size_t i = 0; i < std::size(terms); ++i) {
    std::string expected = pretty(terms[i]);
    // The text is held by reference and checked before the next print call.
    const std::string& text = printer.print(terms[i]);
    // Sizes are compared first, then equality through EXPECT_TRUE, so a failure shows at most 200
    // characters instead of the whole deep text.
    EXPECT_EQ(text.size(), expected.size()) << "term " << i;
    EXPECT_TRUE(text == expected) << "term " << i << " prints as " << text.substr(0, 200);
  }
}

}  // namespace
}  // namespace korvi
