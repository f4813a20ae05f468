// Keys by name, the wheel and the mouse buttons, sent as real events to the
// canvas.
#include <cmath>
#include <iterator>
#include <string>

#include "render/bbox.h"
#include "tests/support/dump.h"
#include "ui/fit.h"
#include "ui/refresh.h"
#include "screen_pixels.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

// Drives the canvas through synthetic GDK events and reads the simulator's zoom, offset and drag
// anchor directly.
class CanvasTest : public WindowTest {
 protected:
  // The button 3 press focuses the canvas. Releasing button 2 sets the zoom to 1 (see
  // ButtonReleases), so each test starts focused at zoom 1.
  void SetUp() override {
    WindowTest::SetUp();
    pressButton(canvas(), 3, 1, 1);  // takes the focus
    releaseButton(canvas(), 2, 1, 1);
  }
  // Writes the view straight into the simulator, without any event, to set up a known starting
  // point.
  void setView(double zoom, Point offset) {
    sim->zoomRef = zoom;
    sim->offsetRef = offset;
  }
  // The zoom a fit should produce for the current term at the current canvas size; it dereferences
  // the current state, so a program must be loaded.
  double fitOfCurrent() const {
    GtkAllocation a;
    gtk_widget_get_allocation(canvas(), &a);
    BBox box = bbox(sim->stateRef.current->term());
    return fitZoom(a.width, a.height, bbwidth(box), bbheight(box));
  }
  double zoom() const { return sim->zoomRef; }
  Point offset() const { return sim->offsetRef; }
};

// Wheel up multiplies the zoom by 1.1 and wheel down by 0.9: 1.0 → 1.1 → 0.99. Horizontal scrolls
// leave it alone, and no scroll moves the offset.
TEST_F(CanvasTest, WheelScalesZoomAndKeepsOffset) {
  setView(1.0, {7, 8});
  scroll(canvas(), GDK_SCROLL_UP);
  EXPECT_DOUBLE_EQ(zoom(), 1.1);
  scroll(canvas(), GDK_SCROLL_DOWN);
  EXPECT_DOUBLE_EQ(zoom(), 0.99);
  scroll(canvas(), GDK_SCROLL_LEFT);
  scroll(canvas(), GDK_SCROLL_RIGHT);
  EXPECT_DOUBLE_EQ(zoom(), 0.99);
  EXPECT_EQ(offset().x, 7);
  EXPECT_EQ(offset().y, 8);
}

// Three plus presses give 1.1³ = 1.331. "1" resets the zoom to 1 and keeps the offset. "2" fits,
// zeroes the offset and moves the drag anchor back to (0, 0).
TEST_F(CanvasTest, ZoomKeys) {
  loadSeq("(\\x. x) 1");
  setView(1.0, {7, 8});
  for (int i = 0; i < 3; ++i) pressKey(canvas(), "plus");
  EXPECT_DOUBLE_EQ(zoom(), 1.331);
  pressKey(canvas(), "minus");
  EXPECT_DOUBLE_EQ(zoom(), 1.331 * 0.9);
  pressKey(canvas(), "1");
  EXPECT_EQ(zoom(), 1.0);
  EXPECT_EQ(offset().x, 7);
  sim->dragRef = Point{5, 5};
  pressKey(canvas(), "2");
  EXPECT_EQ(zoom(), fitOfCurrent());
  EXPECT_EQ(offset().x, 0);
  EXPECT_EQ(offset().y, 0);
  ASSERT_TRUE(sim->dragRef);
  EXPECT_EQ(sim->dragRef->x, 0);
}

// A press pans 5 screen pixels, so the offset moves by 5 / zoom: 2.5 at zoom 2, 10 at zoom 0.5.
// Left and Up add to the offset, while Right and Down subtract.
TEST_F(CanvasTest, ArrowKeysPanFivePixelsAtAnyZoom) {
  struct Case {
    const char* key;
    double zoom;
    Point moved;
  };
  const Case cases[] = {{"Left", 2.0, {2.5, 0}}, {"Left", 0.5, {10, 0}}, {"Right", 2.0, {-2.5, 0}},
                        {"Up", 2.0, {0, 2.5}},   {"Down", 0.5, {0, -10}}};
  for (const Case& c : cases) {
    setView(c.zoom, {1, 1});
    pressKey(canvas(), c.key);
    EXPECT_DOUBLE_EQ(offset().x, 1 + c.moved.x) << c.key;
    EXPECT_DOUBLE_EQ(offset().y, 1 + c.moved.y) << c.key;
    EXPECT_EQ(zoom(), c.zoom);
  }
}

// Shift and Ctrl are ignored, so Up still pans 5 and plus still zooms to 1.1. The keypad keys, the
// letter, Tab and F1 have no effect on the view.
TEST_F(CanvasTest, ModifiersChangeNothingAndKeypadKeysDoNothing) {
  setView(1.0, {0, 0});
  pressKey(canvas(), "Up", GDK_SHIFT_MASK);
  pressKey(canvas(), "plus", GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK));
  EXPECT_DOUBLE_EQ(offset().y, 5);
  EXPECT_DOUBLE_EQ(zoom(), 1.1);
  for (const char* key : {"KP_Add", "KP_Subtract", "KP_1", "KP_2", "a", "Tab", "F1"})
    pressKey(canvas(), key);
  EXPECT_DOUBLE_EQ(zoom(), 1.1);
  EXPECT_DOUBLE_EQ(offset().y, 5);
  EXPECT_EQ(current(), "none");
  // Tab was handled by the canvas: the focus did not move on.
  EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(w().mainWindow)), canvas());
}

// Return and KP_Enter each take one step forward and BackSpace takes one back. Two steps of (\x.
// \y. x) 1 2 leave Num(1).
TEST_F(CanvasTest, StepKeys) {
  loadSeq("(\\x. \\y. x) 1 2");
  pressKey(canvas(), "Return");
  EXPECT_EQ(stepText(), "Passo 1/2000");
  pressKey(canvas(), "KP_Enter");
  EXPECT_EQ(stepText(), "Passo 2/2000");
  EXPECT_EQ(current(), "Num(1)");
  pressKey(canvas(), "BackSpace");
  EXPECT_EQ(stepText(), "Passo 1/2000");
}

// With nothing loaded, each key reports a malformed program. The buffer is cleared in between so
// that BackSpace's message is seen as its own, and the step label stays empty.
TEST_F(CanvasTest, StepKeysWithoutProgram) {
  pressKey(canvas(), "Return");
  EXPECT_EQ(executionText(), "Programa mal-formado");
  gtk_text_buffer_set_text(w().executionBuffer, "", -1);
  pressKey(canvas(), "BackSpace");
  EXPECT_EQ(executionText(), "Programa mal-formado");
  EXPECT_EQ(stepText(), "");
}

// While the program view has the focus, plus is typed into its buffer. Any of buttons 1 to 3
// pressed on the canvas takes the focus back, and only then does plus zoom.
TEST_F(CanvasTest, KeysReachTheCanvasOnlyAfterAClickOnIt) {
  gtk_widget_grab_focus(w().programView);
  pressKey(w().programView, "plus");
  EXPECT_EQ(zoom(), 1.0);
  EXPECT_EQ(bufferText(w().programBuffer), "+");
  for (guint button : {1u, 2u, 3u}) {
    gtk_widget_grab_focus(w().programView);
    pressButton(canvas(), button, 10, 10);
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(w().mainWindow)), canvas()) << button;
    releaseButton(canvas(), 1, 10, 10);
  }
  pressKey(canvas(), "plus");
  EXPECT_DOUBLE_EQ(zoom(), 1.1);
}

// Moving (10, −5) screen pixels at zoom 2 moves the offset by (5, −2.5), and the anchor follows
// the pointer. Once button 1 is released, the anchor is cleared and motion no longer pans.
TEST_F(CanvasTest, DragMovesTheOffsetByThePointerOverTheZoom) {
  setView(2.0, {0, 0});
  pressButton(canvas(), 1, 100, 50);
  movePointer(canvas(), 110, 45, GDK_BUTTON1_MASK);
  EXPECT_DOUBLE_EQ(offset().x, 5);
  EXPECT_DOUBLE_EQ(offset().y, -2.5);
  ASSERT_TRUE(sim->dragRef);
  EXPECT_EQ(sim->dragRef->x, 110);
  EXPECT_EQ(sim->dragRef->y, 45);
  // Without button 1 held nothing moves, whatever the anchor.
  movePointer(canvas(), 150, 150, GDK_BUTTON3_MASK);
  EXPECT_DOUBLE_EQ(offset().x, 5);
  releaseButton(canvas(), 1, 110, 45);
  EXPECT_FALSE(sim->dragRef);
  movePointer(canvas(), 200, 200, GDK_BUTTON1_MASK);
  EXPECT_DOUBLE_EQ(offset().x, 5);
  EXPECT_DOUBLE_EQ(offset().y, -2.5);
}

// A motion event built by hand with is_hint set must still pan by the full (10, 20). The window is
// referenced because gdk_event_free drops a reference to it.
TEST_F(CanvasTest, MotionHintsStillMoveTheTree) {
  setView(1.0, {0, 0});
  pressButton(canvas(), 1, 10, 10);
  GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
  event->motion.window = GDK_WINDOW(g_object_ref(canvas()->window));
  event->motion.x = 20;
  event->motion.y = 30;
  event->motion.state = GDK_BUTTON1_MASK;
  event->motion.is_hint = TRUE;
  event->motion.device = gdk_device_get_core_pointer();
  gtk_main_do_event(event);
  gdk_event_free(event);
  EXPECT_DOUBLE_EQ(offset().x, 10);
  EXPECT_DOUBLE_EQ(offset().y, 20);
}

// The fit puts the anchor at (0, 0) and zeroes the offset, so the motion to (40, 30) counts from
// the corner: 40 / z, 30 / z.
TEST_F(CanvasTest, FitDuringADragMeasuresFromTheCorner) {
  loadSeq("(\\x. x) 1");
  pressButton(canvas(), 1, 100, 50);
  pressKey(canvas(), "2");
  double z = zoom();
  movePointer(canvas(), 40, 30, GDK_BUTTON1_MASK);
  EXPECT_DOUBLE_EQ(offset().x, 40 / z);
  EXPECT_DOUBLE_EQ(offset().y, 30 / z);
}

// Release of button 2 sets zoom 1 and keeps the offset, release of button 3 fits and zeroes it,
// and a release of button 8 does nothing.
TEST_F(CanvasTest, ButtonReleases) {
  loadSeq("(\\x. x) 1");
  setView(3.0, {4, 4});
  pressButton(canvas(), 3, 5, 5);
  EXPECT_EQ(zoom(), 3.0);  // the press only takes the focus
  releaseButton(canvas(), 2, 5, 5);
  EXPECT_EQ(zoom(), 1.0);
  EXPECT_EQ(offset().x, 4);
  releaseButton(canvas(), 3, 5, 5);
  EXPECT_EQ(zoom(), fitOfCurrent());
  EXPECT_EQ(offset().x, 0);
  setView(3.0, {4, 4});
  releaseButton(canvas(), 8, 5, 5);
  EXPECT_EQ(zoom(), 3.0);
}

// With no program, neither the key nor the button fit touches the zoom, the offset or the cleared
// anchor.
TEST_F(CanvasTest, FitWithoutProgramChangesNothing) {
  setView(3.0, {4, 4});
  sim->dragRef.reset();
  pressKey(canvas(), "2");
  releaseButton(canvas(), 3, 5, 5);
  EXPECT_EQ(zoom(), 3.0);
  EXPECT_EQ(offset().x, 4);
  EXPECT_FALSE(sim->dragRef);
}

// Repeated presses take the zoom through every large finite value, past what
// FreeType and cairo's fixed point take, on to infinity, and down to zero.
// The canvas draws at each press what cairo can draw; the window keeps its
// texts; a fit brings the tree back.
TEST_F(CanvasTest, ExtremeZoomsNeitherCrashNorBreakTheWindow) {
  loadSeq("(\\x. x) 1");
  // Sights from the middle of the redex edge, from (47.5, 20) to (25, 60),
  // when the zoom first passes each value: at 1e4 its stroke, 15,000 pixels
  // wide, covers the canvas while the labels are too large to draw; at 1e7
  // its ends lie beyond cairo's fixed point and it is left out.
  struct Sight {
    // Zoom at or above which this sight is taken, the first time the loop reaches it.
    double zoom;
    // True when the stroke must fill most of the canvas; false when the canvas must be blank.
    bool magenta;
  };
  const Sight sights[] = {{1e4, true}, {1e7, false}};
  // Zooms up until the view stops being drawable, then fits again and zooms down the same way.
  for (const char* key : {"plus", "minus"}) {
    pressKey(canvas(), "2");
    // Sights are taken only on the way up; on the way down next starts at the end.
    const Sight* next = key == std::string("plus") ? sights : std::end(sights);
    int presses = 0;
    while (viewIsDrawable(zoom(), offset())) {
      pressKey(canvas(), key);  // draws at the new zoom
      ++presses;
      if (next != std::end(sights) && zoom() >= next->zoom) {
        // Pans so that the edge's midpoint (36.25, 40) lands at canvas pixel (100, 100) at this
        // zoom, matching the offset rule of the pan and drag tests.
        setView(zoom(), {-36.25 + 100 / zoom(), -40 + 100 / zoom()});
        gtk_widget_queue_draw(canvas());
        settle();
        Pixels seen = pixelsOf(canvas());
        // More than nine tenths magenta means the stroke covers the canvas.
        if (next->magenta)
          EXPECT_GT(seen.magenta, seen.all * 9 / 10) << zoom();
        else
          EXPECT_EQ(seen.white, seen.all) << zoom();
        ++next;
      }
    }
    // At a factor of 1.1 or 0.9 per press, getting out of the drawable range takes thousands of
    // presses.
    EXPECT_GT(presses, 3000) << key;
    EXPECT_EQ(next, std::end(sights));
    // Panning and dragging at the undrawable view must not crash, and the other widgets must still
    // draw their text.
    for (const char* pan : {"Left", "Up", "Right"}) pressKey(canvas(), pan);
    pressButton(canvas(), 1, 10, 10);
    movePointer(canvas(), 30, 30, GDK_BUTTON1_MASK);
    releaseButton(canvas(), 1, 30, 30);
    gtk_widget_queue_draw(w().mainWindow);
    settle();
    EXPECT_GT(pixelsOf(w().wheelHelpLabel).dark, 20) << key;
    // A fit must bring back a finite zoom, a zero offset and a visible tree.
    pressKey(canvas(), "2");
    EXPECT_TRUE(std::isfinite(zoom()));
    EXPECT_EQ(offset().x, 0);
    Pixels tree = pixelsOf(canvas());
    EXPECT_GT(tree.magenta, 0) << key;
    EXPECT_GT(tree.dark, 20) << key;  // the black labels "x" and "1"
    pressKey(canvas(), "Return");
    EXPECT_EQ(stepText(), "Passo 1/2000");
    EXPECT_GT(pixelsOf(w().stepLabel).dark, 20) << key;
    // Steps back to the start so the next round begins from the same state.
    pressKey(canvas(), "BackSpace");
  }
}

}  // namespace
}  // namespace korvi::test
