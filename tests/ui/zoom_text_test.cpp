// Zooming far in, in the real window: the window's texts stay drawn, on the
// screen, whatever the canvas was asked to draw.
#include <cairo.h>
#include <glib.h>
#include <glib/gstdio.h>

#include <cmath>
#include <optional>
#include <string>

#include "render/layout.h"
#include "screen_pixels.h"
#include "tests/support/fake_person.h"
#include "tests/support/pdf_probe.h"
#include "ui/pdf_export.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

// Asks cairo for a font far larger than FreeType takes, as a careless
// drawing would: cairo then marks the shared default face as failed.
void failTheDefaultFont() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_size(cr, 12 * 7777.7);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "@", &extents);
  EXPECT_NE(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

class ScreenshotZoomTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    loadSeq("(\\x. x) 1");
    pressButton(canvas(), 3, 1, 1);  // takes the focus
    releaseButton(canvas(), 3, 1, 1);
  }
  void press(const char* key, int times) {
    for (int i = 0; i < times; ++i) pressKey(canvas(), key);
  }
  // Every widget of the window drawn anew, as after uncovering it.
  void redrawAll() {
    gtk_widget_queue_draw(w().mainWindow);
    settle();
  }
  void expectTextsDrawn(const std::string& when) {
    for (GtkWidget* label : {w().stepLabel, w().mouseHelpLabel, w().wheelHelpLabel})
      EXPECT_GT(pixelsOf(label).dark, 20) << when << ": " << labelText(label);
  }
  void expectViewInRange(const std::string& when) {
    EXPECT_TRUE(std::isnormal(sim->zoomRef) && sim->zoomRef > 0) << when << ": " << sim->zoomRef;
    EXPECT_TRUE(std::isfinite(sim->offsetRef.x) && std::isfinite(sim->offsetRef.y)) << when;
  }
  void expectTreeShown(const std::string& when) {
    Pixels tree = pixelsOf(canvas());
    EXPECT_GT(tree.magenta, 0) << when;
    EXPECT_GT(tree.dark, 20) << when;  // the black labels "x" and "1"
  }
};

TEST_F(ScreenshotZoomTest, FarZoomsLeaveTheWindowsTextsDrawn) {
  expectTreeShown("after the load");
  expectTextsDrawn("after the load");
  for (int presses : {90, 200, 1000, 8000}) {
    std::string round = std::to_string(presses) + " presses";
    press("plus", presses);
    redrawAll();
    expectTextsDrawn(round + " in");
    click(w().showBnfToggle);
    expectTextsDrawn(round + " in, grammar shown");
    click(w().showBnfToggle);
    press("minus", presses);
    redrawAll();
    expectTextsDrawn(round + " in and out");
    pressKey(canvas(), "2");
    expectTreeShown(round + ", then the fit");
    pressKey(canvas(), "1");
    expectTreeShown(round + ", then zoom 1");
    pressKey(canvas(), "2");
  }
  pressKey(canvas(), "Return");
  EXPECT_EQ(stepText(), "Passo 1/2000");
  expectTextsDrawn("after a step");
}

// Pressed on and on, the zoom stops at the last normal, finite number either
// way, from where the other key brings it back; a pan that would make the
// offset infinite is not taken; "1" and "2" show the tree again.
TEST_F(ScreenshotZoomTest, ZoomStopsAtTheEndsOfTheNumbersAndComesBack) {
  press("minus", 8000);
  expectViewInRange("8000 out");
  double bottom = sim->zoomRef;
  pressKey(canvas(), "minus");
  EXPECT_EQ(sim->zoomRef, bottom) << "no step below the normal numbers";
  pressKey(canvas(), "Left");
  expectViewInRange("8000 out, then a pan");
  pressKey(canvas(), "1");
  expectTreeShown("8000 out, a pan, then zoom 1");

  press("plus", 8000);
  expectViewInRange("8000 in");
  double top = sim->zoomRef;
  pressKey(canvas(), "minus");
  EXPECT_LT(sim->zoomRef, top);
  press("minus", 8000);
  expectViewInRange("8000 in and 8000 out");
  double low = sim->zoomRef;
  pressKey(canvas(), "plus");
  EXPECT_GT(sim->zoomRef, low);
  pressKey(canvas(), "minus");
  pressKey(canvas(), "Up");
  expectViewInRange("in, out, then a pan");
  pressKey(canvas(), "2");
  expectTreeShown("in, out, a pan, then the fit");
}

// The export after the zoom has run out still has a view to draw from.
TEST_F(ScreenshotZoomTest, ExportAfterTheZoomRanOutWritesThePage) {
  press("minus", 8000);
  pressKey(canvas(), "Left");
  std::string file = std::string(g_get_home_dir()) + "/tree.pdf";
  FakePerson person({accept(file)});
  exportTreePdf(GTK_WINDOW(w().mainWindow), sim->stateRef, sim->offsetRef, person.driver());
  EXPECT_TRUE(person.messages().empty());
  std::optional<PageSize> page = pageSize(file);
  ASSERT_TRUE(page);
  EXPECT_NEAR(page->width, bbwidth(bbox(sim->stateRef.current->term())), 0.01);
  std::optional<Ink> ink = pageInk(file);
  ASSERT_TRUE(ink);
  EXPECT_GT(ink->pixels, 100);
  g_remove(file.c_str());
}

// Should the fonts fail all the same, the canvas's next drawing fails too;
// that failure renews the fonts, and the window's texts come back.
TEST_F(ScreenshotZoomTest, AFailedDrawingRenewsTheFonts) {
  failTheDefaultFont();
  click(w().showBnfToggle);
  click(w().showBnfToggle);
  redrawAll();
  ASSERT_EQ(pixelsOf(w().mouseHelpLabel).dark, 0) << "the failed font did not reach the window";
  sim->zoomRef = 1.2345;  // labels at a size no font was made for before
  gtk_widget_queue_draw(canvas());
  settle();
  expectTextsDrawn("after the canvas's failed drawing");
  pressKey(canvas(), "2");
  expectTreeShown("after the fit");
}

}  // namespace
}  // namespace korvi::test
