#include "terms/term.h"

#include <gtest/gtest.h>

#include "terms/operators.h"
#include "tests/support/dump.h"

namespace korvi {
namespace {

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

TEST(Term, IntegersOfAnySize) {
  mpz_class big("1000000000000000000000000000000");
  EXPECT_EQ(Num(big).number(), big);
  EXPECT_EQ(Num(-big).number().get_str(), "-1000000000000000000000000000000");
  EXPECT_EQ(Num(0L).number(), 0);
}

TEST(Term, CopiesShareTheNode) {
  Term body = App(Var("x"), Var("x"));
  Term w = Lambda("x", body);
  Term copy = w;
  EXPECT_EQ(copy.identity(), w.identity());
  EXPECT_EQ(w.child(0).identity(), body.identity());
}

TEST(Term, RebuildKeepsTheNodeWhenNoFieldChanges) {
  Term t = BinOp(Op(OPCode::Plus), Num(1), Num(2));
  EXPECT_EQ(rebuild(t, t.child(0), t.child(1), t.child(2)).identity(), t.identity());
  Term changed = rebuild(t, t.child(0), Num(5), t.child(2));
  EXPECT_NE(changed.identity(), t.identity());
  EXPECT_EQ(changed.child(2).identity(), t.child(2).identity());
  EXPECT_EQ(dump(changed), "BinOp(Op(Plus), Num(5), Num(2))");
}

TEST(Term, NamesCompareByCharacter) {
  EXPECT_EQ(Var("λé").name(), Var("λé").name());
  EXPECT_NE(Var("λé").name(), Var("λe").name());
  EXPECT_NE(Var("Abc").name(), Var("abc").name());
}

}  // namespace
}  // namespace korvi
