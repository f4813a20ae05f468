// The tree drawing leaves out what cairo cannot draw on its device: labels
// too large for FreeType and geometry beyond cairo's fixed-point range; and
// drawing at any zoom leaves the shared font state as it found it.
#include <gtest/gtest.h>

#include <cmath>

#include "render/cairo_limits.h"
#include "render/draw.h"
#include "tests/render/script_recorder.h"
#include "tests/support/shorthand.h"

namespace korvi {
namespace {

using namespace shorthand;
using test::ScriptRecorder;

// (\x. x) 1: the root "@" at (47.5, 20), "\x" at (25, 60), "x" at (25, 100),
// "1" at (70, 60); three edges.
Term sample() { return app(lam("x", v("x")), n(1)); }

int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

// An image surface that owns its context.
class Canvas {
 public:
  Canvas(int width, int height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
        cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
  }
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }

  // Pixels that are not white.
  int inked() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    int inked = 0;
    for (int y = 0; y < cairo_image_surface_get_height(surface_); ++y)
      for (int x = 0; x < cairo_image_surface_get_width(surface_); ++x) {
        const unsigned char* p = data + y * stride + 4 * x;
        if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++inked;
      }
    return inked;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draws text with cairo's default face at a size no other drawing uses, as
// the window's own text is drawn from the same shared face: it comes out
// only while that face has not been marked as failed.
void expectFontStillWorks(double size) {
  Canvas probe(200, 40);
  cairo_set_source_rgb(probe.cr(), 0, 0, 0);
  cairo_set_font_size(probe.cr(), size);
  cairo_move_to(probe.cr(), 2, 30);
  cairo_show_text(probe.cr(), "Passo 0/2000");
  EXPECT_EQ(cairo_status(probe.cr()), CAIRO_STATUS_SUCCESS)
      << cairo_status_to_string(cairo_status(probe.cr()));
  EXPECT_GT(probe.inked(), 50);
}

TEST(LimitsTest, DrawingAtAnyFiniteZoomLeavesTheFontsWorking) {
  {
    Canvas warm(100, 100);  // the face exists and has made fonts before
    renderTerm(warm.cr(), sample(), 1.0, {0, 0});
  }
  // From 5462 on a label is larger than FreeType's 65535 pixels; at 1e154
  // cairo cannot even invert the font's matrix.
  const double zooms[] = {5461, 5462, 6000, 1e4, 1e6, 1e10, 1e100, 1e154};
  double size = 13.25;
  for (double zoom : zooms) {
    for (Point offset : {Point{0, 0}, Point{-47.5 + 30 / zoom, -20 + 30 / zoom}}) {
      Canvas canvas(100, 100);
      renderTerm(canvas.cr(), sample(), zoom, offset);
      EXPECT_EQ(cairo_status(canvas.cr()), CAIRO_STATUS_SUCCESS)
          << zoom << ": " << cairo_status_to_string(cairo_status(canvas.cr()));
      SCOPED_TRACE(zoom);
      expectFontStillWorks(size);
      size += 0.5;
    }
  }
}

TEST(LimitsTest, WhatIsLeftOutAtEachZoom) {
  struct Case {
    const char* name;
    double zoom;
    Point offset;
    int strokes;
    int labels;  // each with its white box
  };
  const Case cases[] = {
      {"normal", 1, {0, 0}, 3, 4},
      {"small", 1e-3, {0, 0}, 3, 4},
      {"largest font FreeType takes", 5461, {0, 0}, 3, 4},
      {"font too large", 5462, {0, 0}, 3, 0},
      {"far too large", 1e5, {0, 0}, 2, 0},  // the edge down to "x" ends at y = 1e7
      {"beyond fixed point", 1, {16777216, 0}, 0, 0},
      {"beyond fixed point upwards", 1, {0, -16777216}, 0, 0},
      // "x" at 10 units below the limit: its box reaches beyond, the edge to it not.
      {"the lowest label beyond fixed point", 1, {0, maxDeviceCoordinate - 110}, 3, 3},
  };
  for (const Case& c : cases) {
    ScriptRecorder rec;
    renderTerm(rec.cr(), sample(), c.zoom, c.offset);
    std::string s = rec.finish();
    EXPECT_EQ(count(s, "stroke"), c.strokes) << c.name;
    EXPECT_EQ(count(s, "rectangle"), c.labels) << c.name;
  }
}

// cairo's fixed point wraps around: a tree 2^24 pixels to the right would
// land at the left edge of the canvas.
TEST(LimitsTest, ATreeBeyondFixedPointDoesNotWrapIntoView) {
  for (Point offset : {Point{16777216, 0}, Point{0, 16777216}, Point{-16777216, -16777216}}) {
    Canvas canvas(200, 200);
    renderTerm(canvas.cr(), sample(), 1.0, offset);
    EXPECT_EQ(canvas.inked(), 0) << offset.x << ", " << offset.y;
    EXPECT_EQ(cairo_status(canvas.cr()), CAIRO_STATUS_SUCCESS);
  }
  Canvas shown(200, 200);
  renderTerm(shown.cr(), sample(), 1.0, {0, 0});
  EXPECT_GT(shown.inked(), 100);
}

TEST(LimitsTest, TheLimitsFollowTheDeviceScaleAndOffset) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_size(cr, 12);
  EXPECT_TRUE(fontIsRenderable(cr));
  EXPECT_TRUE(fitsFixedRange(cr, {0, 0}, {maxDeviceCoordinate - 1, 0}, 1));
  cairo_scale(cr, 5461, 5461);
  EXPECT_TRUE(fontIsRenderable(cr));
  cairo_identity_matrix(cr);
  cairo_surface_set_device_scale(surface, 5462, 5462);
  EXPECT_FALSE(fontIsRenderable(cr));
  cairo_surface_set_device_scale(surface, 1, 1);
  cairo_surface_set_device_offset(surface, 10, 0);
  EXPECT_FALSE(fitsFixedRange(cr, {0, 0}, {maxDeviceCoordinate - 1, 0}, 0));
  EXPECT_TRUE(fitsFixedRange(cr, {-maxDeviceCoordinate - 5, 0}, {0, 0}, 0));
  EXPECT_FALSE(fitsFixedRange(cr, {0, 0}, {0, 0}, INFINITY));
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace korvi
