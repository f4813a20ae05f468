// Pixels of the real canvas: white before a load, the tree's colours after.
#include <map>
#include <tuple>

#include "screen_pixels.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

using Rgb = std::tuple<int, int, int>;

// How often each colour occurs on the canvas as it is on the screen.
std::map<Rgb, int> canvasColours(GtkWidget* canvas) {
  std::map<Rgb, int> colours;
  forEachPixel(canvas, [&colours](int r, int g, int b) { ++colours[{r, g, b}]; });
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
