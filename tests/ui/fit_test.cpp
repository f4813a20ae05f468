// The fit's arithmetic, and the fit as loads and the canvas perform it.
#include <cmath>
#include <limits>
#include <variant>

#include "parser/convert.h"
#include "parser/program.h"
#include "render/layout.h"
#include "tests/support/parse_outcome.h"
#include "ui/fit.h"
#include "ui/refresh.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

// fitZoom is min(w / bw, h / bh, 2): for 200×1000 over 400×100 it is min(0.5, 10, 2) = 0.5; for
// 90×90 over 120×120 it is 0.75; a zero width gives 0.
TEST(FitZoom, SmallerRatioCappedAtTwo) {
  struct Case {
    int w, h;
    double bw, bh, zoom;
  };
  const Case cases[] = {
      {400, 300, 100, 100, 2.0},  // small tree: natural size doubled
      {200, 1000, 400, 100, 0.5},  // width decides
      {1000, 200, 100, 400, 0.5},  // height decides
      {300, 300, 150, 150, 2.0},   // both ratios equal the cap
      {90, 90, 120, 120, 0.75},    // equal ratios
      {0, 500, 100, 100, 0.0},     // a collapsed canvas
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(fitZoom(c.w, c.h, c.bw, c.bh), c.zoom) << c.w << "x" << c.h;
}

// Only finite zooms are drawable, and only those between a bound below 1e-100 but above 1e-300 and
// a bound above 1e100 but below 1e200. Offsets must be finite too, and zoom 1e150 with offset
// 1e300 is rejected, their product being beyond a double.
TEST(ViewIsDrawable, FiniteInvertibleViewsOnly) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(viewIsDrawable(1.0, {0, 0}));
  EXPECT_TRUE(viewIsDrawable(1e-100, {1e50, -3}));
  EXPECT_TRUE(viewIsDrawable(1e100, {-2, 2}));
  EXPECT_FALSE(viewIsDrawable(0.0, {0, 0}));
  EXPECT_FALSE(viewIsDrawable(1e-300, {0, 0}));
  EXPECT_FALSE(viewIsDrawable(1e200, {0, 0}));
  EXPECT_FALSE(viewIsDrawable(inf, {0, 0}));
  EXPECT_FALSE(viewIsDrawable(nan, {0, 0}));
  EXPECT_FALSE(viewIsDrawable(1.0, {inf, 0}));
  EXPECT_FALSE(viewIsDrawable(1.0, {0, nan}));
  EXPECT_FALSE(viewIsDrawable(1e150, {1e300, 0}));
}

using FitTest = WindowTest;

TEST_F(FitTest, LoadFitsTheTreeToTheCanvas) {
  const char* programs[] = {"1", "(\\x. x) 1", "f a b c d e f g h i j k l m n o p q r s t u v w x y z"};
  for (const char* program : programs) {
    // The offset and anchor are disturbed first, so the checks show that the load itself resets
    // them.
    sim->offsetRef = {9, 9};
    sim->dragRef.reset();
    loadSeq(program);
    GtkAllocation a;
    gtk_widget_get_allocation(canvas(), &a);
    BBox box = bbox(convert(parsed(program)));
    // The load fits the program's own tree to the canvas as it is now.
    EXPECT_EQ(sim->zoomRef, fitZoom(a.width, a.height, bbwidth(box), bbheight(box))) << program;
    EXPECT_EQ(sim->offsetRef.x, 0);
    EXPECT_EQ(sim->offsetRef.y, 0);
    ASSERT_TRUE(sim->dragRef);
    EXPECT_EQ(sim->dragRef->x, 0);
    EXPECT_EQ(sim->dragRef->y, 0);
  }
}

// Resizing the window must not refit; only the next fit measures the new size.
TEST_F(FitTest, ZoomStaysAfterAResizeUntilTheNextFit) {
  const char* wide = "f a b c d e f g h i j k l m n o p q r s t u v w x y z";
  loadSeq(wide);
  double zoom = sim->zoomRef;
  GtkAllocation before;
  gtk_widget_get_allocation(canvas(), &before);
  GtkAllocation window;
  gtk_widget_get_allocation(w().mainWindow, &window);
  gtk_window_resize(GTK_WINDOW(w().mainWindow), window.width + 200, window.height + 200);
  // The X server answers the resize in its own time.
  GtkAllocation after = before;
  auto grown = [&] { return after.width != before.width && after.height != before.height; };
  // Polls for up to 200 tries of 10 ms until both sides of the canvas have changed.
  for (int tries = 0; tries < 200 && !grown(); ++tries) {
    g_usleep(10000);
    settle();
    gtk_widget_get_allocation(canvas(), &after);
  }
  EXPECT_GT(after.width, before.width);
  EXPECT_GT(after.height, before.height);
  EXPECT_EQ(sim->zoomRef, zoom);
  // The fit of the third button then measures the grown canvas.
  BBox box = bbox(convert(parsed(wide)));
  pressButton(canvas(), 3, 10, 10);
  releaseButton(canvas(), 3, 10, 10);
  EXPECT_EQ(sim->zoomRef, fitZoom(after.width, after.height, bbwidth(box), bbheight(box)));
  // The canvas has grown, so the new fit of the same wide tree gives a larger zoom.
  EXPECT_GT(sim->zoomRef, zoom);
}

}  // namespace
}  // namespace korvi::test
