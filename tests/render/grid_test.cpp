/*
 * Checks the grid layout of terms (sbbox) and the cairo drawing built on it. The layout tests
 * build terms with the shorthands, lay them out, and compare each box's size, direction, label and
 * child labels through expectShape. The drawing tests run renderTerm2 or renderSBBox on a
 * CairoTrace context and compare the recorded call lines with lines assembled from
 * expected_calls.h. A term without a grid layout must make renderTerm2 return false and leave both
 * the context and the surface untouched. Million-level chains check that layout and drawing cope
 * with deep terms.
 */
#include "render/grid.h"

#include <gtest/gtest.h>

#include <sstream>

#include "render/draw.h"
#include "render/grid_draw.h"
#include "tests/render/cairo_trace.h"
#include "tests/render/expected_calls.h"
#include "tests/render/script_recorder.h"
#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

using namespace test;

// A failed layout records the dumped term and returns an empty Node box, so the expectations that
// follow fail instead of reading an empty optional.
SBBox layout(const Term& t) {
  std::optional<SBBox> b = sbbox(t);
  EXPECT_TRUE(b) << dump(t);
  return b ? std::move(*b) : SBBox(0, 0, "", Dir::Node, {});
}

// Size, direction and label of a box, and the labels of its children in list order.
struct Shape {
  std::int32_t dx, dy;
  Dir dir;
  std::string txt;
  std::vector<std::string> children;
};

// Only the labels of the children are compared, not their shapes; `what` names the case in each
// failure message.
void expectShape(const SBBox& b, const Shape& s, const std::string& what) {
  EXPECT_EQ(dx(b), s.dx) << what;
  EXPECT_EQ(dy(b), s.dy) << what;
  EXPECT_EQ(dir(b), s.dir) << what;
  EXPECT_EQ(txt(b), s.txt) << what;
  std::vector<std::string> labels;
  for (const SBBox& c : sbboxes(b)) labels.push_back(txt(c));
  EXPECT_EQ(labels, s.children) << what;
}

TEST(GridLayout, Shapes) {
  Term f = Var("f"), a = Var("a");
  Term square = app(app(f, a), app(Var("b"), Var("c")));
  Term tall = lam("x", square);
  // A vertical box lists its children in reverse field order: App(f, a) gives {"a", "f"} and
  // Letrec(..., a, f) gives {"f", "a"}. Each nested abstraction adds one column: \x.x is 2 by 1
  // and \y.\x.x is 3 by 1. Putting an abstraction over the 3 by 4 square turns it horizontal and
  // one row taller (3 by 5). Two such boxes side by side under "@" give 3 + 3 = 6 wide and 5 + 1 =
  // 6 high.
  const std::pair<Term, Shape> cases[] = {
      {Var("x"), {1, 1, Dir::Node, "x", {}}},
      {Num(-5), {1, 1, Dir::Node, "-5", {}}},
      {Op(OPCode::Equal), {1, 1, Dir::Node, "==", {}}},
      {lam("x", Var("x")), {2, 1, Dir::Vert, "\\x", {"x"}}},
      {lam("y", lam("x", Var("x"))), {3, 1, Dir::Vert, "\\y", {"\\x"}}},
      {app(f, a), {2, 2, Dir::Vert, "@", {"a", "f"}}},
      {square, {3, 4, Dir::Vert, "@", {"@", "@"}}},
      {tall, {3, 5, Dir::Hor, "\\x", {"@"}}},
      {app(tall, lam("y", square)), {6, 6, Dir::Hor, "@", {"\\x", "\\y"}}},
      {LazyApp(f, a), {2, 2, Dir::Vert, "|@|", {"a", "f"}}},
      {Let("x", Num(1), a), {2, 2, Dir::Vert, "Let[x]", {"a", "1"}}},
      {Letrec("f", "x", a, f), {2, 2, Dir::Vert, "Letrec[f]=\\x.", {"f", "a"}}},
  };
  for (const auto& [t, shape] : cases) expectShape(layout(t), shape, dump(t));
}

// Unlike the vertical case, a horizontal box keeps its children in field order: function first,
// then argument.
TEST(GridLayout, HorizontalKeepsTheFieldOrder) {
  Term left = lam("x", app(app(Var("f"), Var("a")), app(Var("b"), Var("c"))));
  Term right = lam("y", app(app(Var("g"), Var("a")), app(Var("b"), Var("c"))));
  SBBox b = layout(app(left, right));
  ASSERT_EQ(dir(b), Dir::Hor);
  EXPECT_EQ(txt(sbboxes(b)[0]), "\\x");
  EXPECT_EQ(txt(sbboxes(b)[1]), "\\y");
}

// A single operator node or conditional anywhere in the term, even nested under an abstraction, an
// application and a Let, leaves the whole term without a layout.
TEST(GridLayout, NoLayoutForOperatorNodesAndConditionals) {
  const Term cases[] = {
      UnOp(Op(OPCode::Not), Num(1)),
      BinOp(Op(OPCode::Plus), Num(1), Num(2)),
      IfThenElse(Num(1), Num(2), Num(3)),
      lam("x", app(Var("f"), Let("y", Num(1), BinOp(Op(OPCode::Plus), Var("y"), Num(2))))),
  };
  for (const Term& t : cases) EXPECT_FALSE(sbbox(t)) << dump(t);
}

// Along Hor each head is shifted by the widths before it (p is 2 wide, so q starts at 2). Along
// Vert it is shifted by the heights (p is 1 high). A Node direction gives the start value to every
// box. An empty list gives no heads.
TEST(HeadsOfSBBoxes, OffsetsAlongTheAxis) {
  std::vector<SBBox> boxes{SBBox(2, 1, "p", Dir::Node, {}), SBBox(3, 2, "q", Dir::Node, {})};
  EXPECT_EQ(headsOfsbboxes(0, Dir::Hor, boxes), (std::vector<double>{0, 2}));
  EXPECT_EQ(headsOfsbboxes(0, Dir::Vert, boxes), (std::vector<double>{0, 1}));
  EXPECT_EQ(headsOfsbboxes(1.5, Dir::Node, boxes), (std::vector<double>{1.5, 1.5}));
  EXPECT_EQ(headsOfsbboxes(0, Dir::Hor, {}), std::vector<double>{});
}

// The copy is deep: renaming a grandchild of the copy leaves b unchanged, and assigning b again
// restores equality.
TEST(GridLayout, CopiesAreEqualAndIndependent) {
  SBBox b = layout(app(lam("x", Var("x")), app(Var("f"), Var("a"))));
  SBBox copy = b;
  EXPECT_EQ(copy, b);
  copy.sbboxes[1].sbboxes[0].txt = "z";
  EXPECT_FALSE(copy == b);
  copy = b;
  EXPECT_EQ(copy, b);
}

// kDepth abstractions around one variable give a row of kDepth + 1 cells. The application spine's
// width plus height comes to 2 * kDepth + 2. A conditional placed under the deep spine still makes
// the layout fail.
TEST(GridLayout, MillionLevelsDeep) {
  constexpr int kDepth = 1000000;
  Term lambdas = Var("x");
  Term apps = Var("f");
  for (int i = 0; i < kDepth; ++i) {
    lambdas = lam("x", std::move(lambdas));
    apps = app(std::move(apps), Var("y"));
  }
  SBBox row = layout(lambdas);
  expectShape(row, {kDepth + 1, 1, Dir::Vert, "\\x", {"\\x"}}, "chain of abstractions");
  SBBox spine = layout(apps);
  EXPECT_EQ(dx(spine) + dy(spine), 2 * kDepth + 2);
  EXPECT_FALSE(sbbox(app(apps, IfThenElse(Num(1), Num(2), Num(3)))));
}

// The drawing is expected to succeed; the recorded call lines are returned for comparison.
Calls traced(const Term& t, double zoom, Point offset) {
  CairoTrace trace;
  EXPECT_TRUE(renderTerm2(trace.cr(), t, zoom, offset));
  return trace.calls();
}

// A connector through the points "x y", then its stroke.
Calls connector(const char* from, const char* bend, const char* to) {
  return {std::string("move-to ") + from, std::string("line-to ") + bend, std::string("line-to ") + to,
          "stroke"};
}

// Every node's drawing in these traces starts by setting this blue source.
const Calls blueSource = {"set-source-rgb 0 0 1"};

// The labels below take each character as 6 units wide and 10 high (see
// CairoTrace): one character centred on (X, Y) has its box at (X - 6, Y - 8),
// 12 by 16, and its text from (X - 3, Y + 5).
TEST(RenderTerm2, SingleVariable) {
  // Zoom and offset change only the scale and translate lines. Labels stay in layout units: the
  // root is centred on (100, 100), so its box starts at (94, 92) and its text at (97, 105).
  EXPECT_EQ(traced(Var("x"), 1, {0, 0}),
            calls({{"set-line-width 3", "set-font-size 14", "scale 1 1", "translate 0 0"}, blueSource,
                   label("x", red, "94 92 12 16", "97 105")}));
  EXPECT_EQ(traced(Var("x"), 2, {10, 0}),
            calls({{"set-line-width 3", "set-font-size 14", "scale 2 2", "translate 10 0"}, blueSource,
                   label("x", red, "94 92 12 16", "97 105")}));
}

// The translate is applied in scaled space, so the offset is in layout units. The point (100, 100)
// lands at ((100 + 10) * 2, 100 * 2) = (220, 200).
TEST(RenderTerm2, SingleVariableLandsScaledAndShifted) {
  CairoTrace trace;
  ASSERT_TRUE(renderTerm2(trace.cr(), Var("x"), 2, {10, 0}));
  double x = 100;
  double y = 100;
  cairo_user_to_device(trace.cr(), &x, &y);
  EXPECT_EQ(x, 220);
  EXPECT_EQ(y, 200);
}

// Children sit one 100-unit cell away: "a" at (200, 100) on the root's row and "f" at (200, 200)
// below it. Both connectors are drawn before any label, so the white label boxes cover the
// connector ends.
TEST(RenderTerm2, ApplicationStacksItsChildren) {
  EXPECT_EQ(traced(App(Var("f"), Var("a")), 1, {0, 0}),
            calls({{"set-line-width 3", "set-font-size 14", "scale 1 1", "translate 0 0"}, blueSource,
                   connector("100 100", "100 100", "200 100"), connector("100 100", "100 200", "200 200"),
                   label("@", red, "94 92 12 16", "97 105"), blueSource, label("a", red, "194 92 12 16", "197 105"),
                   blueSource, label("f", red, "194 192 12 16", "197 205")}));
}

// A label box is its text width plus 6, centred on the node. For the two-character "\x" that is 12
// + 6 = 18 wide, starting at 100 - 9 = 91, with the text from 100 - 6 = 94.
TEST(RenderTerm2, AbstractionPutsItsBodyToTheRight) {
  EXPECT_EQ(traced(Lambda("x", Var("x")), 1.5, {-5, 7}),
            calls({{"set-line-width 3", "set-font-size 14", "scale 1.5 1.5", "translate -5 7"}, blueSource,
                   connector("100 100", "100 100", "200 100"), label("\\x", red, "91 92 18 16", "94 105"),
                   blueSource, label("x", red, "194 92 12 16", "197 105")}));
}

// At {2, 3} the root is centred on (200, 300). The children lie along the row, each shifted by the
// widths before it: p at (200, 400), and q 2 cells further at (400, 400). The connector to q bends
// at the root's height before going down.
TEST(RenderSBBox, HorizontalConnectorsRunAlongTheRow) {
  SBBox p(2, 1, "p", Dir::Node, {});
  SBBox q(3, 1, "q", Dir::Node, {});
  SBBox b(5, 2, "n", Dir::Hor, {p, q});
  CairoTrace trace;
  renderSBBox(trace.cr(), b, {2, 3});
  EXPECT_EQ(trace.calls(),
            calls({blueSource, connector("200 300", "200 300", "200 400"),
                   connector("200 300", "400 300", "400 400"), label("n", red, "194 292 12 16", "197 305"),
                   blueSource, label("p", red, "194 392 12 16", "197 405"), blueSource,
                   label("q", red, "394 392 12 16", "397 405")}));
}

// Everything of a context's state that drawing could change.
std::string stateOf(cairo_t* cr) {
  // Gathers the transformation, font matrix, line width, source colour, current point and status
  // into one string, so that states before and after drawing can be compared.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_matrix_t font;
  cairo_get_font_matrix(cr, &font);
  double r = 0, g = 0, b = 0, a = 0;
  cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a);
  std::ostringstream out;
  out << "matrix " << m.xx << " " << m.yx << " " << m.xy << " " << m.yy << " " << m.x0 << " " << m.y0
      << "; font " << font.xx << " " << font.yy << "; line width " << cairo_get_line_width(cr) << "; source "
      << r << " " << g << " " << b << " " << a << "; current point " << cairo_has_current_point(cr)
      << "; status " << cairo_status(cr);
  return out.str();
}

// Apart from the note written before the call, no call is recorded and the context state is
// unchanged. Comparing the script of a second such call with a fresh recorder's script shows the
// surface received nothing.
TEST(RenderTerm2, TermWithoutGridLayoutDrawsNothing) {
  CairoTrace trace;
  CairoTrace::note(trace.cr(), "start");
  std::string before = stateOf(trace.cr());
  EXPECT_EQ(before, "matrix 1 0 0 1 0 0; font 10 10; line width 2; source 0 0 0 1; current point 0; status 0");
  EXPECT_FALSE(
      renderTerm2(trace.cr(), Lambda("x", BinOp(Op(OPCode::Plus), Var("x"), Num(1))), 2, {1, 1}));
  EXPECT_EQ(trace.calls(), Calls{"start"});
  EXPECT_EQ(stateOf(trace.cr()), before);
  // Nothing reached the surface either.
  ScriptRecorder got;
  EXPECT_FALSE(renderTerm2(got.cr(), IfThenElse(Num(1), Num(2), Num(3)), 2, {1, 1}));
  ScriptRecorder untouched;
  EXPECT_EQ(got.finish(), untouched.finish());
}

// Alternating applications and abstractions give a deep term. The surface is small because only
// success and an error-free status are checked.
TEST(RenderTerm2, MillionLevelsDeep) {
  Term t = Var("x");
  for (int i = 0; i < 1000000; ++i) t = i % 2 ? Lambda("x", std::move(t)) : App(std::move(t), Num(1));
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(img);
  EXPECT_TRUE(renderTerm2(cr, t, 1, {0, 0}));
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_destroy(img);
}

}  // namespace
}  // namespace korvi
