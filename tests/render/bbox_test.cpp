/*
 * Checks the layout boxes: their fields, mapBBoxWidth, which adds to the width of a box and of
 * every box below it, varWidth, and bbox, which builds a box tree from a term. The worked numbers
 * follow a few rules. A leaf is varWidth of its label wide, which is 30 plus 10 per code point.
 * Every level is 40 high, and a node is 40 plus its tallest child. A one-child node is widened to
 * its label, widening its whole subtree. A node with two or more children is as wide as their sum,
 * whatever its label. The ratio places the label centre at the mean of the children's label
 * centres.
 */
#include "render/bbox.h"
#include "render/layout.h"

#include <gtest/gtest.h>

#include "tests/support/dump.h"

namespace korvi {
namespace {

// Fields in order: ratio, width, height, root height, the label with its children, and the redex
// flag.
BBox leafBox(const char* label, double width) { return {0.5, width, 40, 40, Split(label, {}), false}; }

// Builds its height the way bbox does: one 40-unit level above the tallest child.
BBox node(const char* label, double ratio, double width, std::vector<BBox> kids) {
  double h = 0;
  for (const BBox& k : kids) h = std::max(h, k.bbheight);
  return {ratio, width, 40 + h, 40, Split(label, std::move(kids)), false};
}

// Width function for mapBBoxWidth that adds d to whatever width it is given.
std::function<double(double)> adding(double d) {
  return [d](double w) { return w + d; };
}

// varHeight gives 40 for any argument tried here: a number, a negative, a string or a box.
TEST(BoxFields, AccessorsAndLevelHeight) {
  BBox b{0.25, 120, 80, 40, Split("f\u00e9", {leafBox("x", 120)}), true};
  EXPECT_EQ(bbratio(b), 0.25);
  EXPECT_EQ(bbwidth(b), 120);
  EXPECT_EQ(bbheight(b), 80);
  EXPECT_EQ(bbrootheight(b), 40);
  EXPECT_EQ(bbstr(bbroottype(b)), "f\u00e9");
  EXPECT_TRUE(isredex(b));
  EXPECT_EQ(varHeight(0), 40.0);
  EXPECT_EQ(varHeight(-7.5), 40.0);
  EXPECT_EQ(varHeight(std::string("anything")), 40.0);
  EXPECT_EQ(varHeight(b), 40.0);
}

// Putting the width back gives an equal box, so mapBBoxWidth changes no other field of a leaf.
TEST(MapBBoxWidth, LeafChangesItsWidthAlone) {
  BBox leaf = leafBox("x", 40);
  BBox wide = mapBBoxWidth(adding(15), leaf);
  EXPECT_EQ(wide.bbwidth, 55);
  wide.bbwidth = 40;
  EXPECT_EQ(wide, leaf);
}

// Equality is deep: changing the label of a grandchild is enough to make the boxes unequal.
TEST(MapBBoxWidth, AddingZeroGivesAnEqualBoxAtEveryDepth) {
  BBox b = node("@", 0.4, 140, {node("\\x", 0.5, 60, {leafBox("x", 60)}), leafBox("y", 80)});
  b.isredex = true;
  BBox same = mapBBoxWidth(adding(0), b);
  EXPECT_EQ(same, b);
  same.bbroottype.children[0].bbroottype.children[0].bbroottype.label = "z";
  EXPECT_FALSE(same == b);
}

// Five lambdas over a leaf, each 50 wide over a 40-wide leaf. Adding 7 gives 57 at every lambda
// and 47 at the leaf, while the heights stay 240, 200 and so on down to 40.
TEST(MapBBoxWidth, ChainIsWidenedOncePerBox) {
  BBox chain = leafBox("x", 40);
  for (int i = 0; i < 5; ++i) chain = node("\\x", 0.5, 50, {chain});
  BBox wide = mapBBoxWidth(adding(7), chain);
  const BBox* b = &wide;
  for (int level = 0; level < 6; ++level) {
    EXPECT_EQ(b->bbwidth, level < 5 ? 57 : 47) << level;
    EXPECT_EQ(b->bbratio, 0.5);
    EXPECT_EQ(b->bbheight, 40.0 * (6 - level));
    if (level < 5) b = &b->bbroottype.children[0];
  }
  EXPECT_EQ(chain.bbwidth, 50);  // the input is left as it was
}

TEST(MapBBoxWidth, TwoChildrenEachGrowBy) {
  BBox b = node("@", 0.5, 140, {leafBox("a", 60), leafBox("b", 80)});
  BBox wide = mapBBoxWidth(adding(10), b);
  EXPECT_EQ(wide.bbwidth, 150);
  EXPECT_EQ(wide.bbroottype.children[0].bbwidth, 70);
  EXPECT_EQ(wide.bbroottype.children[1].bbwidth, 90);
  EXPECT_EQ(wide.bbroottype.children.size(), 2u);
  EXPECT_EQ(bbstr(wide.bbroottype.children[1].bbroottype), "b");
}

// 30 plus 10 per code point: "" gives 30 and "ab" gives 50. Multi-byte characters count once each.
TEST(VarWidth, CountsCodePoints) {
  EXPECT_EQ(varWidth(""), 30);
  EXPECT_EQ(varWidth("x"), 40);
  EXPECT_EQ(varWidth("ab"), 50);
  EXPECT_EQ(varWidth("\u00e9\u03bb\u4e2d"), 60);  // 2 + 2 + 3 bytes
  EXPECT_EQ(varWidth("\U0001D465"), 40);          // four bytes, one letter
}

// The fields of one box, without its children.
struct Fields {
  const char* label;
  double ratio, width, height;
  std::size_t children;
  bool redex;
};

// The ratio is compared with a tolerance because bbox computes it by division. The root height is
// 40 for every box these tests build.
void expectFields(const BBox& b, const Fields& f, const std::string& what) {
  EXPECT_EQ(bbstr(b.bbroottype), f.label) << what;
  EXPECT_DOUBLE_EQ(b.bbratio, f.ratio) << what;
  EXPECT_EQ(b.bbwidth, f.width) << what;
  EXPECT_EQ(b.bbheight, f.height) << what;
  EXPECT_EQ(b.bbrootheight, 40) << what;
  EXPECT_EQ(b.bbroottype.children.size(), f.children) << what;
  EXPECT_EQ(b.isredex, f.redex) << what;
}

// The i-th child box, unchecked; callers pass indexes that expectFields has already counted.
const BBox& kid(const BBox& b, int i) { return b.bbroottype.children[i]; }

// Label centre of a box standing at (x, y).
std::pair<double, double> centre(const BBox& b, double x, double y) {
  // Example: the worked root at (0, 0) with ratio 47.5/90 and width 90 gives (47.5, 20).
  return {x + b.bbratio * b.bbwidth, y + b.bbrootheight / 2};
}

// The lambda is 50 wide (the label "\x" widens its 40-wide leaf) and "1" is 40, so "@" is 90. The
// label centres 25 and 50 + 20 average to 47.5. The height is 40 over the lambda's 80, which is
// 120.
TEST(Layout, WorkedExample) {
  BBox root = bbox(App(Lambda("x", Var("x")), Num(1)));
  expectFields(root, {"@", 47.5 / 90, 90, 120, 2, true}, "@");
  expectFields(kid(root, 0), {"\\x", 0.5, 50, 80, 1, false}, "\\x");
  expectFields(kid(kid(root, 0), 0), {"x", 0.5, 50, 40, 0, false}, "x");
  expectFields(kid(root, 1), {"1", 0.5, 40, 40, 0, false}, "1");
  using P = std::pair<double, double>;
  EXPECT_EQ(centre(root, 0, 0), (P{47.5, 20}));
  EXPECT_EQ(centre(kid(root, 0), 0, 40), (P{25, 60}));
  EXPECT_EQ(centre(kid(kid(root, 0), 0), 0, 80), (P{25, 100}));
  EXPECT_EQ(centre(kid(root, 1), 50, 40), (P{70, 60}));
}

// A number's label is its normalised value ("-0012" gives "-12"); other labels name the
// constructor together with its bound names.
TEST(Layout, LabelsByConstructor) {
  Term x = Var("x");
  const std::pair<Term, const char*> cases[] = {
      {Op(OPCode::Equal), "=="},
      {Op(OPCode::Not), "not"},
      {Num(mpz_class("-0012", 10)), "-12"},
      {Var("\u00e9t\u00e9"), "\u00e9t\u00e9"},
      {Lambda("y", x), "\\y"},
      {App(x, x), "@"},
      {LazyApp(x, x), "|@|"},
      {Let("v", x, x), "Let v"},
      {Letrec("f", "n", x, x), "Letrec f=\\n."},
      {UnOp(Op(OPCode::Not), x), "not"},
      {BinOp(Op(OPCode::Plus), x, x), "+"},
      {BinOp(Op(OPCode::Or), x, x), "or"},
      {IfThenElse(x, x, x), "if-then-else"},
  };
  for (const auto& [t, label] : cases) EXPECT_EQ(bbstr(bbox(t).bbroottype), label) << dump(t);
}

TEST(Layout, Leaves) {
  // Leaf widths follow varWidth: "-12" has three characters, 60; 25 digits give 30 + 250 = 280.
  expectFields(bbox(Num(0L)), {"0", 0.5, 40, 40, 0, false}, "0");
  expectFields(bbox(Num(-12)), {"-12", 0.5, 60, 40, 0, false}, "-12");
  expectFields(bbox(Num(mpz_class("1234567890123456789012345"))),
               {"1234567890123456789012345", 0.5, 280, 40, 0, false}, "25 digits");
  expectFields(bbox(Var("\u00e9\u03bb\u4e2d")), {"\u00e9\u03bb\u4e2d", 0.5, 60, 40, 0, false}, "utf-8");
}

// "\x" and "ab" are both 50 wide, so nothing widens. "not" is 60 and forces the child "1" from 40
// up to 60.
TEST(Layout, OneChildWidensOnlyWhenTheLabelIsWider) {
  BBox same = bbox(Lambda("x", Var("ab")));
  expectFields(same, {"\\x", 0.5, 50, 80, 1, false}, "\\x");
  expectFields(kid(same, 0), {"ab", 0.5, 50, 40, 0, false}, "ab");

  BBox notOne = bbox(UnOp(Op(OPCode::Not), Num(1)));
  expectFields(notOne, {"not", 0.5, 60, 80, 1, false}, "not");
  expectFields(kid(notOne, 0), {"1", 0.5, 60, 40, 0, false}, "1");

  // Wider child: the node takes the child's width and ratio.
  BBox narrow = bbox(Lambda("x", App(Var("f"), Num(-12))));
  // "@" spans f (40) and -12 (60), 100 in all. Its label centre is the mean of 20 and 40 + 30,
  // which is 45; the lambda keeps that ratio, 0.45.
  expectFields(narrow, {"\\x", (20 + (40 + 30)) / 2.0 / 100, 100, 120, 1, false}, "\\x over @");
}

// "\longname" is 120 wide, so the 80-wide application and each of its leaves all gain 40. The
// leaves then sum to 160, beyond their 120-wide parent.
TEST(Layout, WideningOverhangsTheParent) {
  BBox root = bbox(Lambda("longname", App(Var("x"), Var("y"))));
  expectFields(root, {"\\longname", 0.5, 120, 120, 1, false}, "root");
  const BBox& app = kid(root, 0);
  expectFields(app, {"@", 0.5, 120, 80, 2, false}, "@");
  expectFields(kid(app, 0), {"x", 0.5, 80, 40, 0, false}, "x");
  expectFields(kid(app, 1), {"y", 0.5, 80, 40, 0, false}, "y");
  using P = std::pair<double, double>;
  EXPECT_EQ(centre(app, 0, 40), (P{60, 60}));
  EXPECT_EQ(centre(kid(app, 0), 0, 80), (P{40, 100}));
  // Children are laid side by side, so y's left edge is x's width.
  double yLeft = kid(app, 0).bbwidth;  // the "y" box spans 80 to 160
  EXPECT_EQ(yLeft + kid(app, 1).bbwidth, 160);
  EXPECT_EQ(centre(kid(app, 1), yLeft, 80), (P{120, 100}));
}

TEST(Layout, WideningsAddUp) {
  // \x over a leaf widens it by 10; \abcd over that widens both by 20 more.
  BBox root = bbox(Lambda("abcd", Lambda("x", Var("y"))));
  EXPECT_EQ(root.bbwidth, 80);
  EXPECT_EQ(kid(root, 0).bbwidth, 80);
  EXPECT_EQ(kid(kid(root, 0), 0).bbwidth, 80);
  // Under a three-child node the children overrun it by twice the widening.
  BBox cond = bbox(Lambda("abcdefghijklmnopqrstuvwxyz", IfThenElse(Var("a"), Var("b"), Var("c"))));
  const BBox& ite = kid(cond, 0);
  EXPECT_EQ(ite.bbwidth, 300);  // 120 widened by 180
  double sum = 0;
  for (const BBox& c : ite.bbroottype.children) sum += c.bbwidth;
  EXPECT_EQ(sum, 300 + 2 * 180);
}

TEST(Layout, TwoAndThreeChildren) {
  BBox rec = bbox(Letrec("f", "x", Var("x"), Var("f")));
  expectFields(rec, {"Letrec f=\\x.", 0.5, 80, 80, 2, false}, "letrec overhangs");
  // Two-child nodes are not widened to their label: the label needs 150 but the box stays 40 + 40.
  EXPECT_EQ(varWidth(bbstr(rec.bbroottype)), 150);

  BBox ite = bbox(IfThenElse(Num(1), Num(22), Num(333)));
  // Widths 40, 50 and 60 give label centres 20, 65 and 120. Their mean, 205/3, divided by the
  // width 150 is the ratio.
  expectFields(ite, {"if-then-else", ((20 + 65) + (90 + 30)) / 3.0 / 150, 150, 80, 3, false}, "if");
  EXPECT_DOUBLE_EQ(ite.bbratio * ite.bbwidth, 205.0 / 3);

  // "1" (40) and "-2" (50) give label centres 20 and 65, whose mean is 42.5, in a width of 90.
  expectFields(bbox(BinOp(Op(OPCode::Plus), Num(1), Num(-2))), {"+", 42.5 / 90, 90, 80, 2, false}, "+");

  // Height follows the taller child, on either side; equal heights add one level.
  Term tall = Lambda("x", Lambda("y", Var("x")));
  // tall is three levels (120), so one level above it is 160, whichever side it is on.
  EXPECT_EQ(bbox(App(tall, Var("a"))).bbheight, 160);
  EXPECT_EQ(bbox(App(Var("a"), tall)).bbheight, 160);
  EXPECT_EQ(bbox(App(Var("a"), Var("b"))).bbheight, 80);
  EXPECT_EQ(bbox(IfThenElse(Var("a"), Var("b"), tall)).bbheight, 160);
}

// Only App with an abstraction in function position is marked: the inner App, but not the outer
// one whose function is an App, nor LazyApp, nor Let.
TEST(Layout, RedexMarksOnlyApplicationsOfAbstractions) {
  Term id = Lambda("x", Var("x"));
  BBox outer = bbox(App(App(id, Var("a")), Var("b")));
  EXPECT_FALSE(outer.isredex);
  EXPECT_TRUE(kid(outer, 0).isredex);
  EXPECT_FALSE(bbox(LazyApp(id, Var("a"))).isredex);
  EXPECT_FALSE(bbox(App(Var("f"), id)).isredex);
  EXPECT_FALSE(bbox(Let("x", id, id)).isredex);
}

// depth lambdas over one variable; the box is 40 × (depth + 1) high and 50 wide at every level.
Term lambdaChain(int depth) {
  Term t = Var("x");
  for (int i = 0; i < depth; ++i) t = Lambda("x", std::move(t));
  return t;
}

// Depth used by the tests that build, copy, compare and widen a million nested levels.
constexpr int kDepth = 1000000;

TEST(Layout, MillionLevelsDeep) {
  // The root's long label widens the whole chain below it.
  BBox chain = bbox(Lambda("abcdef", lambdaChain(kDepth)));
  EXPECT_EQ(chain.bbheight, 40.0 * (kDepth + 2));
  EXPECT_EQ(chain.bbwidth, 100);
  const BBox* b = &chain;
  while (!b->bbroottype.children.empty()) b = &b->bbroottype.children[0];
  EXPECT_EQ(b->bbwidth, 100);

  Term apps = Var("f");
  // A left-nested application spine: each App adds one 40-wide y leaf beside the spine, so the
  // width and the height both reach 40 × (kDepth + 1).
  for (int i = 0; i < kDepth; ++i) apps = App(std::move(apps), Var("y"));
  BBox spine = bbox(apps);
  EXPECT_EQ(spine.bbheight, 40.0 * (kDepth + 1));
  EXPECT_EQ(spine.bbwidth, 40.0 * (kDepth + 1));
}

TEST(BoxValues, MillionLevelsDeep) {
  BBox chain = bbox(lambdaChain(kDepth));
  BBox copy = chain;
  EXPECT_EQ(copy, chain);
  // Adding 1 to a 50-wide chain gives 51 at the root, and the result must differ from the
  // unchanged original.
  BBox wide = mapBBoxWidth(adding(1), chain);
  EXPECT_EQ(wide.bbwidth, 51);
  EXPECT_FALSE(wide == chain);
}

}  // namespace
}  // namespace korvi
