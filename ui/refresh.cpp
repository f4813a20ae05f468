#include "ui/refresh.h"

#include <cmath>

#include "parser/pretty.h"
#include "render/draw.h"
#include "ui/fresh_fonts.h"
#include "ui/texts.h"

namespace korvi {

namespace {

gboolean drawNothing(GtkWidget*, GdkEventExpose*, gpointer) { return TRUE; }

// What a tree draw handler is bound to: its term and the two view cells;
// and whether its last drawing failed, so that one failure renews the fonts
// once and a failure that persists does not redraw forever.
struct TreeDrawing {
  Term term;
  const double* zoom;
  const Point* offset;
  bool failed = false;
};

void releaseTreeDrawing(gpointer data, GClosure*) { delete static_cast<TreeDrawing*>(data); }

gboolean drawTree(GtkWidget* canvas, GdkEventExpose* event, gpointer data) {
  auto& drawing = *static_cast<TreeDrawing*>(data);
  gdk_window_clear(event->window);
  double zoom = *drawing.zoom;
  Point offset = *drawing.offset;
  // Past what cairo can scale by, the canvas stays blank until the zoom
  // comes back into range.
  if (!viewIsDrawable(zoom, offset)) return TRUE;
  cairo_t* cr = gdk_cairo_create(event->window);
  renderTerm(cr, drawing.term, zoom, offset);
  bool failed = cairo_status(cr) != CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // A failed drawing shows nothing half-made, and its failure leaves no
  // font behind that would fail the window's other texts.
  if (failed) {
    gdk_window_clear(event->window);
    if (!drawing.failed) renewFonts(canvas);
  }
  drawing.failed = failed;
  return TRUE;
}

}  // namespace

ExposeHandler connectPlaceholder(GtkWidget* canvas) {
  return {canvas, g_signal_connect(canvas, "expose_event", G_CALLBACK(drawNothing), nullptr)};
}

// The test cairo applies when a context is scaled and translated: finite
// values and a transformation whose determinant is finite and non-zero.
bool viewIsDrawable(double zoom, Point offset) {
  double determinant = zoom * zoom;
  return std::isfinite(zoom) && zoom > 0 && std::isfinite(determinant) && determinant != 0 &&
         std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(zoom * offset.x) &&
         std::isfinite(zoom * offset.y);
}

std::string stepText(const SimulatorState& state) {
  return stepPrefix + state.step.get_str() + "/" + state.maxStep.get_str();
}

void updateGUI(const StepContext& c) {
  const SimulatorState& stateRef = *c.stateRef;
  if (!stateRef.current) {
    gtk_text_buffer_set_text(c.executionBuffer, malformedText, -1);
    gtk_label_set_text(c.stepLabel, "");
    return;
  }
  Term t = stateRef.current->term();
  std::string text = pretty(t);
  gtk_text_buffer_set_text(c.executionBuffer, text.data(), static_cast<gint>(text.size()));
  gtk_label_set_text(c.stepLabel, stepText(stateRef).c_str());
  ExposeHandler& exposeHandlerRef = *c.exposeHandlerRef;
  g_signal_handler_disconnect(exposeHandlerRef.canvas, exposeHandlerRef.id);
  auto* drawing = new TreeDrawing{t, c.zoomRef, c.offsetRef};
  gulong id = g_signal_connect_data(c.canvas, "expose_event", G_CALLBACK(drawTree), drawing,
                                    releaseTreeDrawing, GConnectFlags(0));
  exposeHandlerRef = {c.canvas, id};
  gtk_widget_queue_draw(c.canvas);
}

}  // namespace korvi
