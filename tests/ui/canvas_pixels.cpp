/*
 * Captures the canvas's window as a pixbuf after the pending draws are done, and packs its pixels
 * into a string of RGB bytes, row after row.
 */
#include "canvas_pixels.h"

namespace korvi::test {

std::string canvasPixels(GtkWidget* canvas) {
  // Pending expose work is drawn, and the display is synced, so the capture sees the latest frame
  // and not an older one.
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
  GtkAllocation a;
  gtk_widget_get_allocation(canvas, &a);
  // A null destination makes GDK allocate a new pixbuf the size of the allocation, and a null
  // colormap makes it use the drawable's own.
  GdkPixbuf* shot =
      gdk_pixbuf_get_from_drawable(nullptr, canvas->window, nullptr, 0, 0, 0, 0, a.width, a.height);
  std::string rgb;
  if (!shot) return rgb;
  int channels = gdk_pixbuf_get_n_channels(shot);
  int stride = gdk_pixbuf_get_rowstride(shot);
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      rgb.append(reinterpret_cast<const char*>(pixels + y * stride + x * channels), 3);
  // The pixbuf was allocated by the capture, so it is released here; the string holds a copy of
  // the bytes.
  g_object_unref(shot);
  return rgb;
}

}  // namespace korvi::test
