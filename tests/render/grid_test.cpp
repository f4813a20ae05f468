#include "render/grid.h"

#include <gtest/gtest.h>

#include "render/draw.h"
#include "render/grid_draw.h"
#include "tests/render/script_recorder.h"
#include "tests/support/dump.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;

using test::ScriptRecorder;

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

TEST(GridLayout, HorizontalKeepsTheFieldOrder) {
  Term left = lam("x", app(app(Var("f"), Var("a")), app(Var("b"), Var("c"))));
  Term right = lam("y", app(app(Var("g"), Var("a")), app(Var("b"), Var("c"))));
  SBBox b = layout(app(left, right));
  ASSERT_EQ(dir(b), Dir::Hor);
  EXPECT_EQ(txt(sbboxes(b)[0]), "\\x");
  EXPECT_EQ(txt(sbboxes(b)[1]), "\\y");
}

TEST(GridLayout, NoLayoutForOperatorNodesAndConditionals) {
  const Term cases[] = {
      UnOp(Op(OPCode::Not), Num(1)),
      BinOp(Op(OPCode::Plus), Num(1), Num(2)),
      IfThenElse(Num(1), Num(2), Num(3)),
      lam("x", app(Var("f"), Let("y", Num(1), BinOp(Op(OPCode::Plus), Var("y"), Num(2))))),
  };
  for (const Term& t : cases) EXPECT_FALSE(sbbox(t)) << dump(t);
}

TEST(HeadsOfSBBoxes, OffsetsAlongTheAxis) {
  std::vector<SBBox> boxes{SBBox(2, 1, "p", Dir::Node, {}), SBBox(3, 2, "q", Dir::Node, {})};
  EXPECT_EQ(headsOfsbboxes(0, Dir::Hor, boxes), (std::vector<double>{0, 2}));
  EXPECT_EQ(headsOfsbboxes(0, Dir::Vert, boxes), (std::vector<double>{0, 1}));
  EXPECT_EQ(headsOfsbboxes(1.5, Dir::Node, boxes), (std::vector<double>{1.5, 1.5}));
  EXPECT_EQ(headsOfsbboxes(0, Dir::Hor, {}), std::vector<double>{});
}

TEST(GridLayout, CopiesAreEqualAndIndependent) {
  SBBox b = layout(app(lam("x", Var("x")), app(Var("f"), Var("a"))));
  SBBox copy = b;
  EXPECT_EQ(copy, b);
  copy.sbboxes[1].sbboxes[0].txt = "z";
  EXPECT_FALSE(copy == b);
  copy = b;
  EXPECT_EQ(copy, b);
}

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

// The cairo calls of one grid node, written out.
struct Expect {
  cairo_t* cr;
  void source(double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }
  void connector(std::initializer_list<Point> points) {
    auto p = points.begin();
    cairo_move_to(cr, p->x, p->y);
    for (++p; p != points.end(); ++p) cairo_line_to(cr, p->x, p->y);
    cairo_stroke(cr);
  }
  void label(const char* text, Point c) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, c.x - (e.width / 2 + 3), c.y - (e.height / 2 + 3), e.width + 6, e.height + 6);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_move_to(cr, c.x - e.width / 2, c.y + e.height / 2);
    cairo_show_text(cr, text);
  }
  void setUp(double zoom, Point offset) {
    cairo_set_line_width(cr, 3.0);
    cairo_set_font_size(cr, 14.0);
    cairo_scale(cr, zoom, zoom);
    cairo_translate(cr, offset.x, offset.y);
  }
};

std::string drawn(const Term& t, double zoom, Point offset) {
  ScriptRecorder rec;
  EXPECT_TRUE(renderTerm2(rec.cr(), t, zoom, offset));
  return rec.finish();
}

TEST(RenderTerm2, SingleVariable) {
  for (auto [zoom, offset] : {std::pair{1.0, Point{0, 0}}, {2.0, Point{10, 0}}}) {
    ScriptRecorder want;
    Expect e{want.cr()};
    e.setUp(zoom, offset);
    e.source(0, 0, 1);
    e.label("x", {100, 100});
    EXPECT_EQ(drawn(Var("x"), zoom, offset), want.finish()) << zoom;
  }
}

TEST(RenderTerm2, ApplicationStacksItsChildren) {
  ScriptRecorder want;
  Expect e{want.cr()};
  e.setUp(1, {0, 0});
  e.source(0, 0, 1);
  e.connector({{100, 100}, {100, 100}, {200, 100}});
  e.connector({{100, 100}, {100, 200}, {200, 200}});
  e.label("@", {100, 100});
  e.source(0, 0, 1);
  e.label("a", {200, 100});
  e.source(0, 0, 1);
  e.label("f", {200, 200});
  EXPECT_EQ(drawn(App(Var("f"), Var("a")), 1, {0, 0}), want.finish());
}

TEST(RenderTerm2, AbstractionPutsItsBodyToTheRight) {
  ScriptRecorder want;
  Expect e{want.cr()};
  e.setUp(1.5, {-5, 7});
  e.source(0, 0, 1);
  e.connector({{100, 100}, {100, 100}, {200, 100}});
  e.label("\\x", {100, 100});
  e.source(0, 0, 1);
  e.label("x", {200, 100});
  EXPECT_EQ(drawn(Lambda("x", Var("x")), 1.5, {-5, 7}), want.finish());
}

TEST(RenderSBBox, HorizontalConnectorsRunAlongTheRow) {
  SBBox p(2, 1, "p", Dir::Node, {});
  SBBox q(3, 1, "q", Dir::Node, {});
  SBBox b(5, 2, "n", Dir::Hor, {p, q});
  ScriptRecorder got;
  renderSBBox(got.cr(), b, {2, 3});
  ScriptRecorder want;
  Expect e{want.cr()};
  e.source(0, 0, 1);
  e.connector({{200, 300}, {200, 300}, {200, 400}});
  e.connector({{200, 300}, {400, 300}, {400, 400}});
  e.label("n", {200, 300});
  e.source(0, 0, 1);
  e.label("p", {200, 400});
  e.source(0, 0, 1);
  e.label("q", {400, 400});
  EXPECT_EQ(got.finish(), want.finish());
}

TEST(RenderTerm2, TermWithoutGridLayoutDrawsNothing) {
  ScriptRecorder got;
  EXPECT_FALSE(renderTerm2(got.cr(), Lambda("x", BinOp(Op(OPCode::Plus), Var("x"), Num(1))), 2, {1, 1}));
  cairo_matrix_t m;
  cairo_get_matrix(got.cr(), &m);
  EXPECT_EQ(m.xx, 1);  // the context is left as it was
  EXPECT_EQ(cairo_get_line_width(got.cr()), 2.0);
  ScriptRecorder untouched;
  EXPECT_EQ(got.finish(), untouched.finish());
}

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
