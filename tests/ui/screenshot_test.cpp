// Pixels of the real canvas: white before a load, the tree's colours after.
#include <map>
#include <tuple>

#include "window_fixture.h"

namespace korvi::test {
namespace {

using Rgb = std::tuple<int, int, int>;

// How often each colour occurs on the canvas as it is on the screen.
std::map<Rgb, int> canvasColours(GtkWidget* canvas) {
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
  GtkAllocation a;
  gtk_widget_get_allocation(canvas, &a);
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_drawable(nullptr, canvas->window, nullptr, 0, 0, 0, 0, a.width, a.height);
  std::map<Rgb, int> colours;
  if (!shot) return colours;
  int channels = gdk_pixbuf_get_n_channels(shot);
  int stride = gdk_pixbuf_get_rowstride(shot);
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      ++colours[{p[0], p[1], p[2]}];
    }
  g_object_unref(shot);
  return colours;
}

using ScreenshotTest = WindowTest;

TEST_F(ScreenshotTest, CanvasIsWhiteBeforeALoadAndShowsTheTreeAfter) {
  GtkAllocation a;
  gtk_widget_get_allocation(canvas(), &a);
  ASSERT_GT(a.width * a.height, 1000);
  auto before = canvasColours(canvas());
  EXPECT_EQ(before.size(), 1u);
  const Rgb white{255, 255, 255};
  EXPECT_EQ(before[white], a.width * a.height);

  loadSeq("(\\x. x) 1");
  auto after = canvasColours(canvas());
  const Rgb magenta{255, 0, 255};
  const Rgb blue{0, 0, 255};
  const Rgb red{255, 0, 0};
  const Rgb green{0, 255, 0};
  EXPECT_GT(after[white], 0);    // background and label boxes
  EXPECT_GT(after[magenta], 0);  // the redex edge
  EXPECT_GT(after[blue], 0);     // the other edges
  EXPECT_GT(after[red] + after[green], 0);  // labels of inner nodes
}

}  // namespace
}  // namespace korvi::test
