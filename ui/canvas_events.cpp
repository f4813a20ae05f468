#include "ui/canvas_events.h"

#include <array>
#include <cmath>
#include <string_view>

#include "ui/contexts.h"
#include "ui/fit.h"
#include "ui/stepping.h"

namespace korvi {

namespace {

// The view keeps to numbers the arithmetic can come back from: a zoom that
// is a normal, finite number above zero (below that, products round to a
// neighbour and never climb back), and a finite offset. A zoom step or a
// pan that would leave that range is not taken.
bool zoomInRange(double zoom) { return std::isnormal(zoom) && zoom > 0; }
bool offsetInRange(Point offset) { return std::isfinite(offset.x) && std::isfinite(offset.y); }

void zoomBy(double factor, GtkWidget* canvas, double& zoom) {
  if (double next = zoom * factor; zoomInRange(next)) zoom = next;
  gtk_widget_queue_draw(canvas);
}

void setZoomOne(GtkWidget* canvas, double& zoom) {
  zoom = 1.0;
  gtk_widget_queue_draw(canvas);
}

// Moves the offset by (dx, dy) pixels at the present zoom.
void shift(GtkWidget* canvas, double zoom, Point& offset, double dx, double dy) {
  if (Point next{offset.x + dx / zoom, offset.y + dy / zoom}; offsetInRange(next)) offset = next;
  gtk_widget_queue_draw(canvas);
}

void pan(const KeyContext& c, double dx, double dy) {
  shift(c.step.canvas, *c.step.zoomRef, *c.step.offsetRef, dx, dy);
}

struct KeyBinding {
  std::string_view name;
  void (*action)(const KeyContext&);
};

const std::array<KeyBinding, 11> keyBindings{{
    {"minus", [](const KeyContext& c) { zoomBy(zoomOutFactor, c.step.canvas, *c.step.zoomRef); }},
    {"plus", [](const KeyContext& c) { zoomBy(zoomInFactor, c.step.canvas, *c.step.zoomRef); }},
    {"1", [](const KeyContext& c) { setZoomOne(c.step.canvas, *c.step.zoomRef); }},
    {"2", [](const KeyContext& c) { adjustZoom(c.fit); }},
    {"BackSpace", [](const KeyContext& c) { stepBack(c.step); }},
    {"Down", [](const KeyContext& c) { pan(c, 0, -panPixels); }},
    {"KP_Enter", [](const KeyContext& c) { stepForward(c.step); }},
    {"Left", [](const KeyContext& c) { pan(c, panPixels, 0); }},
    {"Return", [](const KeyContext& c) { stepForward(c.step); }},
    {"Right", [](const KeyContext& c) { pan(c, -panPixels, 0); }},
    {"Up", [](const KeyContext& c) { pan(c, 0, panPixels); }},
}};

}  // namespace

gboolean canvasScrolled(GtkWidget*, GdkEventScroll* event, gpointer data) {
  const auto& c = *static_cast<const ZoomContext*>(data);
  // Horizontal scrolling has no meaning here and is ignored.
  if (event->direction == GDK_SCROLL_UP) zoomBy(zoomInFactor, c.canvas, *c.zoomRef);
  if (event->direction == GDK_SCROLL_DOWN) zoomBy(zoomOutFactor, c.canvas, *c.zoomRef);
  return TRUE;
}

gboolean canvasKeyPressed(GtkWidget*, GdkEventKey* event, gpointer data) {
  const auto& c = *static_cast<const KeyContext*>(data);
  const gchar* found = gdk_keyval_name(event->keyval);
  std::string_view name = found ? found : "";
  for (const KeyBinding& binding : keyBindings) {
    if (binding.name == name) {
      binding.action(c);
      break;
    }
  }
  return TRUE;
}

gboolean canvasButtonPressed(GtkWidget*, GdkEventButton* event, gpointer data) {
  const auto& c = *static_cast<const PressContext*>(data);
  gtk_widget_grab_focus(c.canvas);
  if (event->button == 1) *c.dragRef = Point{event->x, event->y};
  return TRUE;
}

gboolean canvasButtonReleased(GtkWidget*, GdkEventButton* event, gpointer data) {
  const auto& c = *static_cast<const FitContext*>(data);
  switch (event->button) {
    case 1: c.dragRef->reset(); break;
    case 2: setZoomOne(c.canvas, *c.zoomRef); break;
    case 3: adjustZoom(c); break;
    default: break;
  }
  return TRUE;
}

gboolean canvasPointerMoved(GtkWidget*, GdkEventMotion* event, gpointer data) {
  const auto& c = *static_cast<const DragContext*>(data);
  // The canvas asks for motion hints: ask for the next motion event too.
  if (event->is_hint) gdk_event_request_motions(event);
  if (!(event->state & GDK_BUTTON1_MASK) || !*c.dragRef) return TRUE;
  Point anchor = **c.dragRef;
  *c.dragRef = Point{event->x, event->y};
  shift(c.canvas, *c.zoomRef, *c.offsetRef, event->x - anchor.x, event->y - anchor.y);
  return TRUE;
}

}  // namespace korvi
