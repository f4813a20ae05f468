// The drawing's cairo calls, compared with the calls written out by hand,
// and what reaches a cairo script surface.
#include "render/draw.h"

#include <gtest/gtest.h>

#include <variant>

#include "tests/render/cairo_trace.h"
#include "tests/render/expected_calls.h"
#include "tests/render/script_recorder.h"
#include "tests/support/dump.h"

namespace korvi {
namespace {

using namespace test;

// Draws the term onto a script surface and gives the recorded script text.
std::string drawnScript(const Term& t, double zoom, Point offset) {
  ScriptRecorder rec;
  renderTerm(rec.cr(), t, zoom, offset);
  return rec.finish();
}

int count(const std::string& s, const std::string& what) {
  int n = 0;
  // The search resumes one character after each match, so overlapping occurrences are counted too.
  for (std::size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

// The calls are copied out before the trace is destroyed at return.
Calls traced(const Term& t, double zoom, Point offset) {
  CairoTrace trace;
  renderTerm(trace.cr(), t, zoom, offset);
  return trace.calls();
}

// The traces below take each character as 6 units wide and 10 high (see
// CairoTrace): a one-character label centred on (px, py) has its box at
// (px - 6, py - 8), 12 by 16, and its text from (px - 3, py + 5).
struct Case {
  const char* name;
  Term term;
  double zoom;
  Point offset;
  // Setup lines, then the calls of each box: its edges to its children, its label, then each child
  // subtree in order.
  Calls calls;
};

std::vector<Case> cases() {
  Term x = Var("x");
  // The four setup calls at zoom 1 and offset (0, 0). The zoom becomes the scale and the offset
  // the translation, applied after it.
  const Calls atOrigin = {"set-line-width 1.5", "set-font-size 12", "scale 1 1", "translate 0 0"};
  return {
      {"worked example (\\x.x) 1", App(Lambda("x", x), Num(1)), 1, {0, 0},
       calls({atOrigin, edge(magenta, "47.5 20", "25 60"), edge(blue, "47.5 20", "70 60"),
              label("@", red, "41.5 12 12 16", "44.5 25"), edge(blue, "25 60", "25 100"),
              label("\\x", green, "16 52 18 16", "19 65"), label("x", black, "19 92 12 16", "22 105"),
              label("1", black, "64 52 12 16", "67 65")})},
      {"a single leaf", Num(1), 1, {0, 0}, calls({atOrigin, label("1", black, "14 12 12 16", "17 25")})},
      {"a single leaf, zoomed and shifted", Num(1), 2, {10, 5},
       calls({{"set-line-width 1.5", "set-font-size 12", "scale 2 2", "translate 10 5"},
              label("1", black, "14 12 12 16", "17 25")})},
      {"an application of a variable", App(Var("f"), Num(1)), 1, {0, 0},
       calls({atOrigin, edge(blue, "40 20", "20 60"), edge(blue, "40 20", "60 60"),
              label("@", red, "34 12 12 16", "37 25"), label("f", black, "14 52 12 16", "17 65"),
              label("1", black, "54 52 12 16", "57 65")})},
      {"a conditional", IfThenElse(Var("c"), Num(22), Var("e")), 1, {0, 0},
       calls({atOrigin, edge(blue, "65 20", "20 60"), edge(blue, "65 20", "65 60"),
              edge(blue, "65 20", "110 60"), label("if-then-else", red, "26 12 78 16", "29 25"),
              label("c", black, "14 52 12 16", "17 65"), label("22", black, "56 52 18 16", "59 65"),
              label("e", black, "104 52 12 16", "107 65")})},
      {"a let whose label overhangs its box", Let("averyveryverylongname", Num(1), Num(2)), 1, {3, 4},
       calls({{"set-line-width 1.5", "set-font-size 12", "scale 1 1", "translate 3 4"},
              edge(blue, "40 20", "20 60"), edge(blue, "40 20", "60 60"),
              label("Let averyveryverylongname", red, "-38 12 156 16", "-35 25"),
              label("1", black, "14 52 12 16", "17 65"), label("2", black, "54 52 12 16", "57 65")})},
      {"a widened subtree reaching beyond its parent", Lambda("longname", App(x, Var("y"))), 1, {0, 0},
       calls({atOrigin, edge(blue, "60 20", "60 60"), label("\\longname", green, "30 12 60 16", "33 25"),
              edge(blue, "60 60", "40 100"), edge(blue, "60 60", "120 100"),
              label("@", red, "54 52 12 16", "57 65"), label("x", black, "34 92 12 16", "37 105"),
              label("y", black, "114 92 12 16", "117 105")})},
      {"a binary operator node and a unary one",
       BinOp(Op(OPCode::Plus), UnOp(Op(OPCode::Not), Num(1)), Var("\u00e9")), 1.5, {-2, 0},
       calls({{"set-line-width 1.5", "set-font-size 12", "scale 1.5 1.5", "translate -2 0"},
              edge(blue, "55 20", "30 60"), edge(blue, "55 20", "80 60"), label("+", red, "49 12 12 16", "52 25"),
              edge(blue, "30 60", "30 100"), label("not", green, "18 52 24 16", "21 65"),
              label("1", black, "24 92 12 16", "27 105"), label("\u00e9", black, "74 52 12 16", "77 65")})},
  };
}

// The whole call list must match, order included, for each case.
TEST(RenderTerm, IssuesTheExpectedCalls) {
  for (const Case& c : cases()) EXPECT_EQ(traced(c.term, c.zoom, c.offset), c.calls) << c.name;
}

// One stroke per edge and one rectangle and one text per label. The magenta colour is set once,
// right after the path of the edge from "@" to the abstraction.
TEST(RenderTerm, WorkedExampleHasOneRedexEdgeAndThreeStrokes) {
  std::string s = drawnScript(App(Lambda("x", Var("x")), Num(1)), 1, {0, 0});
  EXPECT_EQ(count(s, "stroke"), 3);
  EXPECT_EQ(count(s, "1 0 1 rgb set-source"), 1);
  EXPECT_EQ(count(s, "rectangle"), 4);
  EXPECT_EQ(count(s, "show-text-glyphs"), 4);
  EXPECT_NE(s.find("n 47.5 20 m 25 60 l\n1 0 1 rgb set-source"), std::string::npos) << s;
}

TEST(RenderTerm, LeafAtZoomTwoLandsScaled) {
  std::string s = drawnScript(Num(1), 2, {10, 5});
  EXPECT_EQ(count(s, "stroke"), 0);
  // The white box's centre is at 2 * ((20, 20) + (10, 5)) in device units.
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(img);
  cairo_set_font_size(cr, 24);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "1", &ext);
  cairo_destroy(cr);
  cairo_surface_destroy(img);
  std::size_t at = s.find(" rectangle");
  ASSERT_NE(at, std::string::npos);
  // Reads the rectangle arguments back from the nearest "n" before it in the script.
  std::size_t begin = s.rfind("n ", at);
  double x, y, w, h;
  ASSERT_EQ(std::sscanf(s.c_str() + begin, "n %lf %lf %lf %lf", &x, &y, &w, &h), 4);
  EXPECT_NEAR(x + w / 2, 60, 1e-9);
  EXPECT_NEAR(y + h / 2, 50, 1e-9);
  // A box is 6 wider than its text in term units, 12 at zoom 2; the tolerance allows for glyph
  // rounding.
  EXPECT_NEAR(w, ext.width + 12, 1.0);  // twice the text, twice the padding
}

TEST(RenderBBox, MoreThanThreeChildrenDrawLikeThree) {
  auto leaf = [](const char* s) { return BBox{0.5, 40, 40, 40, Split(s, {}), false}; };
  // Four 40-wide leaves place label centres at 20, 60, 100 and 140, and 0.5 × 160 puts the root
  // label at 80.
  BBox wide{0.5, 160, 80, 40, Split("*", {leaf("a"), leaf("b"), leaf("c"), leaf("d")}), true};
  CairoTrace trace;
  // renderBBox is called directly, so no setup calls appear before the edges.
  renderBBox(trace.cr(), wide, {0, 0});
  EXPECT_EQ(trace.calls(),
            calls({edge(blue, "80 20", "20 60"), edge(blue, "80 20", "60 60"), edge(blue, "80 20", "100 60"),
                   edge(blue, "80 20", "140 60"), label("*", red, "74 12 12 16", "77 25"),
                   label("a", black, "14 52 12 16", "17 65"), label("b", black, "54 52 12 16", "57 65"),
                   label("c", black, "94 52 12 16", "97 65"), label("d", black, "134 52 12 16", "137 65")}));
}

TEST(RootPoint, CentreOfTheLabelBand) {
  BBox b{0.25, 80, 120, 40, Split("x", {}), false};
  // x is 10 + 0.25 × 80 = 30 and y is 100 + 40 / 2 = 120; only the root height counts, not the
  // box's 120.
  Point p = rootPoint(b, {10, 100});
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 120);
}

TEST(RenderTerm, MillionLevelsDeep) {
  Term t = Var("x");
  // Odd steps wrap in a lambda and even steps apply to 1, giving a million alternating levels.
  for (int i = 0; i < 1000000; ++i) t = i % 2 ? Lambda("x", std::move(t)) : App(std::move(t), Num(1));
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(img);
  renderTerm(cr, t, 1, {0, 0});
  // The small surface is enough; the test asks only that drawing completes and the context stays
  // in a good state.
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_destroy(img);
}

}  // namespace
}  // namespace korvi
