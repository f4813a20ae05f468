// Keys and mouse of the tree canvas: zoom, pan, drag, fit and stepping.
// Every handler reports the event handled.
#pragma once

#include <gtk/gtk.h>

namespace korvi {

// Zoom factors of the wheel and the keys, and the pan step in pixels.
inline constexpr double zoomInFactor = 1.1;
inline constexpr double zoomOutFactor = 0.9;
inline constexpr double panPixels = 5.0;

gboolean canvasScrolled(GtkWidget* canvas, GdkEventScroll* event, gpointer zoomContext);
gboolean canvasKeyPressed(GtkWidget* canvas, GdkEventKey* event, gpointer keyContext);
gboolean canvasButtonPressed(GtkWidget* canvas, GdkEventButton* event, gpointer pressContext);
gboolean canvasButtonReleased(GtkWidget* canvas, GdkEventButton* event, gpointer releaseContext);
gboolean canvasPointerMoved(GtkWidget* canvas, GdkEventMotion* event, gpointer dragContext);

}  // namespace korvi
