/*
 * Checks the term constructors and their accessors, arbitrary-size numbers, and how operators are
 * sorted into arity lists. The other tests check that copies and rebuilds share nodes, compared
 * through identity. rebuild, withField and withFields return the original node when every field
 * they get is already that node's. When a field changes they return a new node that still shares
 * the untouched children. Names compare as byte strings, and the expected order is code point
 * order.
 */
#include "terms/term.h"

#include <cstddef>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "terms/operators.h"
#include "tests/support/dump.h"

namespace korvi {
namespace {

// Lists every opcode once: Not must be only in op1, If only in op3, and all the others only in
// op2.
TEST(OperatorLists, MembershipDecidesArity) {
  const OPCode all[] = {OPCode::Not,  OPCode::And,     OPCode::Or,   OPCode::Plus,  OPCode::Mult,
                        OPCode::Sub,  OPCode::Greater, OPCode::Less, OPCode::Equal, OPCode::If};
  for (OPCode o : all) {
    bool unary = o == OPCode::Not;
    bool binary = o != OPCode::Not && o != OPCode::If;
    EXPECT_EQ(isMember(o, op1), unary) << opcodeName(o);
    EXPECT_EQ(isMember(o, op2), binary) << opcodeName(o);
    EXPECT_EQ(isMember(o, op3), o == OPCode::If) << opcodeName(o);
  }
}

// arity counts child terms only: Letrec has two (body and scope), and its names f and x are
// separate fields. An Op leaf has none.
TEST(Term, FieldsByConstructor) {
  Term rec = Letrec("f", "x", Var("x"), Num(2));
  EXPECT_EQ(rec.kind(), Kind::Letrec);
  EXPECT_EQ(rec.name(), "f");
  EXPECT_EQ(rec.param(), "x");
  EXPECT_EQ(rec.arity(), 2);
  EXPECT_EQ(Lambda("x", Var("x")).arity(), 1);
  EXPECT_EQ(Op(OPCode::Plus).arity(), 0);
  EXPECT_EQ(dump(IfThenElse(Num(1), Op(OPCode::Not), Let("y", Num(0), Var("y")))),
            R"(IfThenElse(Num(1), Op(Not), Let("y", Num(0), Var("y"))))");
}

// Num takes a GMP mpz_class, so values far beyond 64 bits and their negations round-trip exactly.
// 0L checks the long overload.
TEST(Term, IntegersOfAnySize) {
  mpz_class big("1000000000000000000000000000000");
  EXPECT_EQ(Num(big).number(), big);
  EXPECT_EQ(Num(-big).number().get_str(), "-1000000000000000000000000000000");
  EXPECT_EQ(Num(0L).number(), 0);
}

// Copying a Term copies a handle, so both copies report the same identity, and a constructor keeps
// the child node it was given.
TEST(Term, CopiesShareTheNode) {
  Term body = App(Var("x"), Var("x"));
  Term w = Lambda("x", body);
  Term copy = w;
  EXPECT_EQ(copy.identity(), w.identity());
  EXPECT_EQ(w.child(0).identity(), body.identity());
}

// rebuild takes every field again. Passing the node's own children yields the node itself, while
// one new child gives a new node that still shares the others.
TEST(Term, RebuildKeepsTheNodeWhenNoFieldChanges) {
  Term t = BinOp(Op(OPCode::Plus), Num(1), Num(2));
  EXPECT_EQ(rebuild(t, t.child(0), t.child(1), t.child(2)).identity(), t.identity());
  Term changed = rebuild(t, t.child(0), Num(5), t.child(2));
  EXPECT_NE(changed.identity(), t.identity());
  EXPECT_EQ(changed.child(2).identity(), t.child(2).identity());
  EXPECT_EQ(dump(changed), "BinOp(Op(Plus), Num(5), Num(2))");
}

// A field of each constructor replaced in turn: the other fields and the
// names stay, and putting the old field back gives the node itself.
TEST(Term, WithFieldReplacesOneFieldAndSharesTheRest) {
  // One term of each constructor that has child fields, so each index up to arity is tried.
  const Term terms[] = {
      Lambda("x", Var("x")),
      App(Var("f"), Num(1)),
      LazyApp(Var("f"), Num(1)),
      Let("x", Num(1), Var("x")),
      Letrec("f", "x", Var("x"), Num(2)),
      UnOp(Op(OPCode::Not), Var("b")),
      BinOp(Op(OPCode::Plus), Num(1), Num(2)),
      IfThenElse(Var("b"), Num(1), Num(2)),
  };
  for (const Term& t : terms) {
    for (int i = 0; i < t.arity(); ++i) {
      SCOPED_TRACE(dump(t) + ", field " + std::to_string(i));
      // Handing back the current child must not allocate: the node itself is returned.
      EXPECT_EQ(withField(t, i, t.child(i)).identity(), t.identity());
      Term c = Num(9);
      Term r = withField(t, i, c);
      ASSERT_EQ(r.kind(), t.kind());
      ASSERT_EQ(r.arity(), t.arity());
      for (int j = 0; j < t.arity(); ++j)
        EXPECT_EQ(r.child(j).identity(), (j == i ? c : t.child(j)).identity()) << "field " << j;
      // Putting the old field back into the new node gives an equal dump, not the original
      // identity, since r is a different node.
      EXPECT_EQ(dump(withField(r, i, t.child(i))), dump(t));
    }
  }
}

// withFields replaces as many fields as the span holds, starting at the given index. An empty
// span, or a span of the current children, returns the node itself.
TEST(Term, WithFieldsReplacesTheFieldsFromAnIndexOn) {
  Term t = BinOp(Op(OPCode::Plus), Num(1), Num(2));
  Term same[] = {t.child(1), t.child(2)};
  EXPECT_EQ(withFields(t, 1, same).identity(), t.identity());
  EXPECT_EQ(withFields(t, 0, {}).identity(), t.identity());
  Term fresh[] = {Num(5), Num(6)};
  Term r = withFields(t, 1, fresh);
  EXPECT_EQ(dump(r), "BinOp(Op(Plus), Num(5), Num(6))");
  EXPECT_EQ(r.child(0).identity(), t.child(0).identity());
  Term all[] = {Op(OPCode::Mult), Num(3), Num(4)};
  EXPECT_EQ(dump(withFields(t, 0, all)), "BinOp(Op(Mult), Num(3), Num(4))");
}

TEST(Term, NamesCompareByCharacter) {
  // A name holds the UTF-8 bytes it is given: λ is CE BB, é is C3 A9.
  EXPECT_EQ(Var("λé").name(), "\xCE\xBB\xC3\xA9");
  EXPECT_NE(Var("λé").name(), Var("λe").name());
  EXPECT_NE(Var("Abc").name(), Var("abc").name());
  // Names order by code point (a signed byte order would put é and λ
  // before z), and a prefix comes before its extensions.
  const char* ascending[] = {"Abc", "Z", "abc", "z", "é", "ÿ", "λ", "λe", "λé", "λéa"};
  // Checking each neighbouring pair is enough to show the whole list is strictly ascending.
  for (std::size_t k = 0; k + 1 < std::size(ascending); ++k)
    EXPECT_LT(Var(ascending[k]).name(), Var(ascending[k + 1]).name());
}

}  // namespace
}  // namespace korvi
