// The drawing compared, as cairo script, with a drawing made by the cairo
// calls that it is meant to issue.
#include "render/draw.h"

#include <gtest/gtest.h>

#include <variant>

#include "tests/render/script_recorder.h"
#include "tests/support/dump.h"

namespace korvi {
namespace {

using test::ScriptRecorder;

struct Edge {
  Point from, to;
  Colour colour;
};
struct Label {
  std::string text;
  Point centre;
  Colour colour;
};
using Call = std::variant<Edge, Label>;

// The calls of one edge and of one label, written out as cairo calls.
void issue(cairo_t* cr, const Call& call) {
  if (const Edge* e = std::get_if<Edge>(&call)) {
    cairo_set_source_rgb(cr, e->colour.r, e->colour.g, e->colour.b);
    cairo_move_to(cr, e->from.x, e->from.y);
    cairo_line_to(cr, e->to.x, e->to.y);
    cairo_stroke(cr);
    return;
  }
  const Label& l = std::get<Label>(call);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, l.text.c_str(), &ext);
  double tw = ext.width, th = ext.height;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, l.centre.x - (tw / 2 + 3), l.centre.y - (th / 2 + 3), tw + 6, th + 6);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, l.colour.r, l.colour.g, l.colour.b);
  cairo_move_to(cr, l.centre.x - tw / 2, l.centre.y + th / 2);
  cairo_show_text(cr, l.text.c_str());
}

std::string expectedScript(double zoom, Point offset, const std::vector<Call>& calls) {
  ScriptRecorder rec;
  cairo_set_line_width(rec.cr(), 1.5);
  cairo_set_font_size(rec.cr(), 12);
  cairo_scale(rec.cr(), zoom, zoom);
  cairo_translate(rec.cr(), offset.x, offset.y);
  for (const Call& c : calls) issue(rec.cr(), c);
  return rec.finish();
}

std::string drawnScript(const Term& t, double zoom, Point offset) {
  ScriptRecorder rec;
  renderTerm(rec.cr(), t, zoom, offset);
  return rec.finish();
}

int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

struct Case {
  const char* name;
  Term term;
  double zoom;
  Point offset;
  std::vector<Call> calls;
};

std::vector<Case> cases() {
  Term x = Var("x");
  return {
      {"worked example (\\x.x) 1",
       App(Lambda("x", x), Num(1)),
       1,
       {0, 0},
       {Edge{{47.5, 20}, {25, 60}, kMagenta}, Edge{{47.5, 20}, {70, 60}, kBlue},
        Label{"@", {47.5, 20}, kRed}, Edge{{25, 60}, {25, 100}, kBlue},
        Label{"\\x", {25, 60}, kGreen}, Label{"x", {25, 100}, kBlack}, Label{"1", {70, 60}, kBlack}}},
      {"a single leaf", Num(1), 1, {0, 0}, {Label{"1", {20, 20}, kBlack}}},
      {"a single leaf, zoomed and shifted", Num(1), 2, {10, 5}, {Label{"1", {20, 20}, kBlack}}},
      {"an application of a variable",
       App(Var("f"), Num(1)),
       1,
       {0, 0},
       {Edge{{40, 20}, {20, 60}, kBlue}, Edge{{40, 20}, {60, 60}, kBlue}, Label{"@", {40, 20}, kRed},
        Label{"f", {20, 60}, kBlack}, Label{"1", {60, 60}, kBlack}}},
      {"a conditional",
       IfThenElse(Var("c"), Num(22), Var("e")),
       1,
       {0, 0},
       {Edge{{65, 20}, {20, 60}, kBlue}, Edge{{65, 20}, {65, 60}, kBlue},
        Edge{{65, 20}, {110, 60}, kBlue}, Label{"if-then-else", {65, 20}, kRed},
        Label{"c", {20, 60}, kBlack}, Label{"22", {65, 60}, kBlack}, Label{"e", {110, 60}, kBlack}}},
      {"a let whose label overhangs its box",
       Let("averyveryverylongname", Num(1), Num(2)),
       1,
       {3, 4},
       {Edge{{40, 20}, {20, 60}, kBlue}, Edge{{40, 20}, {60, 60}, kBlue},
        Label{"Let averyveryverylongname", {40, 20}, kRed}, Label{"1", {20, 60}, kBlack},
        Label{"2", {60, 60}, kBlack}}},
      {"a widened subtree reaching beyond its parent",
       Lambda("longname", App(x, Var("y"))),
       1,
       {0, 0},
       {Edge{{60, 20}, {60, 60}, kBlue}, Label{"\\longname", {60, 20}, kGreen},
        Edge{{60, 60}, {40, 100}, kBlue}, Edge{{60, 60}, {120, 100}, kBlue}, Label{"@", {60, 60}, kRed},
        Label{"x", {40, 100}, kBlack}, Label{"y", {120, 100}, kBlack}}},
      {"a binary operator node and a unary one",
       BinOp(Op(OPCode::Plus), UnOp(Op(OPCode::Not), Num(1)), Var("\u00e9")),
       1.5,
       {-2, 0},
       {Edge{{(30 + 80) / 2.0, 20}, {30, 60}, kBlue}, Edge{{55, 20}, {80, 60}, kBlue},
        Label{"+", {55, 20}, kRed}, Edge{{30, 60}, {30, 100}, kBlue}, Label{"not", {30, 60}, kGreen},
        Label{"1", {30, 100}, kBlack}, Label{"\u00e9", {80, 60}, kBlack}}},
  };
}

TEST(RenderTerm, IssuesTheExpectedCalls) {
  for (const Case& c : cases()) {
    EXPECT_EQ(drawnScript(c.term, c.zoom, c.offset), expectedScript(c.zoom, c.offset, c.calls))
        << c.name;
  }
}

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
  std::size_t begin = s.rfind("n ", at);
  double x, y, w, h;
  ASSERT_EQ(std::sscanf(s.c_str() + begin, "n %lf %lf %lf %lf", &x, &y, &w, &h), 4);
  EXPECT_NEAR(x + w / 2, 60, 1e-9);
  EXPECT_NEAR(y + h / 2, 50, 1e-9);
  EXPECT_NEAR(w, ext.width + 12, 1.0);  // twice the text, twice the padding
}

TEST(RenderBBox, MoreThanThreeChildrenDrawLikeThree) {
  auto leaf = [](const char* s) { return BBox{0.5, 40, 40, 40, Split(s, {}), false}; };
  BBox wide{0.5, 160, 80, 40, Split("*", {leaf("a"), leaf("b"), leaf("c"), leaf("d")}), true};
  ScriptRecorder drawn;
  renderBBox(drawn.cr(), wide, {0, 0});
  ScriptRecorder expected;
  std::vector<Call> calls;
  for (double cx : {20, 60, 100, 140}) calls.push_back(Edge{{80, 20}, {cx, 60}, kBlue});
  calls.push_back(Label{"*", {80, 20}, kRed});
  for (auto [s, cx] : {std::pair{"a", 20}, {"b", 60}, {"c", 100}, {"d", 140}})
    calls.push_back(Label{s, {double(cx), 60}, kBlack});
  for (const Call& c : calls) issue(expected.cr(), c);
  EXPECT_EQ(drawn.finish(), expected.finish());
}

TEST(RootPoint, CentreOfTheLabelBand) {
  BBox b{0.25, 80, 120, 40, Split("x", {}), false};
  Point p = rootPoint(b, {10, 100});
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 120);
}

TEST(RenderTerm, MillionLevelsDeep) {
  Term t = Var("x");
  for (int i = 0; i < 1000000; ++i) t = i % 2 ? Lambda("x", std::move(t)) : App(std::move(t), Num(1));
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(img);
  renderTerm(cr, t, 1, {0, 0});
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_destroy(img);
}

}  // namespace
}  // namespace korvi
