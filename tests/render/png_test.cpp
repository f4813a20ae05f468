// The worked example rendered on an image surface: colours where the redex
// edge, a blue edge, the labels and their white boxes must be.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "render/draw.h"

namespace korvi {
namespace {

struct Rgb {
  int r, g, b;
};

class RenderedExample : public ::testing::Test {
 protected:
  static constexpr double kZoom = 4;
  static constexpr int kWidth = 90 * 4, kHeight = 120 * 4;

  void SetUp() override {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cr_ = cairo_create(surface_);
    cairo_set_source_rgb(cr_, 0.5, 0.5, 0.5);  // nothing paints a background
    cairo_paint(cr_);
    renderTerm(cr_, App(Lambda("x", Var("x")), Num(1)), kZoom, {0, 0});
    cairo_surface_flush(surface_);
  }

  void TearDown() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }

  // The colour at a point of the layout (layout units).
  Rgb at(double x, double y) const {
    int px = static_cast<int>(x * kZoom), py = static_cast<int>(y * kZoom);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + py * cairo_image_surface_get_stride(surface_);
    std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[px];
    return {int(v >> 16 & 0xff), int(v >> 8 & 0xff), int(v & 0xff)};
  }

  // The ink extents of a label as the drawing measured them: the context
  // keeps the transformation and font size of the drawing.
  cairo_text_extents_t extents(const char* text) const {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, text, &e);
    return e;
  }

  // How many pixels inside the label's ink box near `want`.
  int inkPixels(const char* text, Point centre, Rgb want) const {
    cairo_text_extents_t e = extents(text);
    int hits = 0;
    for (double y = centre.y - e.height / 2; y < centre.y + e.height / 2; y += 1 / kZoom)
      for (double x = centre.x - e.width / 2; x < centre.x + e.width / 2; x += 1 / kZoom) {
        Rgb c = at(x, y);
        hits += std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
      }
    return hits;
  }

  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void expectColour(Rgb got, Rgb want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 8) << where;
  EXPECT_NEAR(got.g, want.g, 8) << where;
  EXPECT_NEAR(got.b, want.b, 8) << where;
}

constexpr Rgb kMagentaPx{255, 0, 255}, kBluePx{0, 0, 255}, kWhitePx{255, 255, 255}, kGreyPx{128, 128, 128};

TEST_F(RenderedExample, EdgesInTheirColours) {
  expectColour(at((47.5 + 25) / 2, 40), kMagentaPx, "middle of the redex edge");
  expectColour(at((47.5 + 70) / 2, 40), kBluePx, "middle of the edge to 1");
  expectColour(at(25, 80), kBluePx, "middle of the edge to the body");
  expectColour(at(80, 110), kGreyPx, "background left alone");
}

TEST_F(RenderedExample, WhiteBoxesCoverTheEdgeEnds) {
  // Just inside the bottom of the "@" box, on the redex edge and on the edge to 1.
  cairo_text_extents_t at_ = extents("@");
  double y = 20 + at_.height / 2 + 1.5;
  double run = (y - 20) / 40;  // fraction of the way down to the children
  expectColour(at(47.5 + (25 - 47.5) * run, y), kWhitePx, "redex edge under the box");
  expectColour(at(47.5 + (70 - 47.5) * run, y), kWhitePx, "blue edge under the box");
  // The top of the "x" box hides the end of the body's edge.
  expectColour(at(25, 100 - extents("x").height / 2 - 1.5), kWhitePx, "edge end under x");
  // The padding beside each label is white.
  expectColour(at(70 - extents("1").width / 2 - 1.5, 60), kWhitePx, "left of 1");
  expectColour(at(25 + extents("\\x").width / 2 + 1.5, 60), kWhitePx, "right of \\x");
}

TEST_F(RenderedExample, LabelsInTheirColours) {
  EXPECT_GT(inkPixels("@", {47.5, 20}, {255, 0, 0}), 20);
  EXPECT_GT(inkPixels("\\x", {25, 60}, {0, 255, 0}), 20);
  EXPECT_GT(inkPixels("x", {25, 100}, {0, 0, 0}), 20);
  EXPECT_GT(inkPixels("1", {70, 60}, {0, 0, 0}), 20);
  // No label takes another's colour.
  EXPECT_EQ(inkPixels("@", {47.5, 20}, {0, 255, 0}), 0);
  EXPECT_EQ(inkPixels("\\x", {25, 60}, {255, 0, 0}), 0);
}

}  // namespace
}  // namespace korvi
