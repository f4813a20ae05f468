/*
 * Reads a widget's area back from its window once pending draws are done, and hands each pixel's
 * red, green and blue to a visitor. rgbOf joins those values into one byte string for comparing
 * whole pictures, and pixelsOf counts pixels by rough colour classes.
 */
#include "screen_pixels.h"

namespace korvi::test {

void forEachPixel(GtkWidget* widget, const std::function<void(int, int, int)>& visit) {
  // Flushing pending redraws and syncing with the display first means the read-back shows the
  // finished drawing rather than a partial one.
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  // A widget without a window of its own is placed in its parent's.
  bool own = gtk_widget_get_has_window(widget);
  GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, widget->window, nullptr, own ? 0 : a.x,
                                                 own ? 0 : a.y, 0, 0, a.width, a.height);
  // If the capture fails, no pixel is visited and the callers get an empty string or zero counts.
  if (!shot) return;
  int channels = gdk_pixbuf_get_n_channels(shot);
  int stride = gdk_pixbuf_get_rowstride(shot);
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  for (int row = 0; row < a.height; ++row)
    for (int col = 0; col < a.width; ++col) {
      // Rows are addressed by the rowstride, which can be larger than width times channels. Only
      // the first three channels are read, so any alpha channel is ignored.
      const guchar* p = pixels + row * stride + col * channels;
      visit(p[0], p[1], p[2]);
    }
  g_object_unref(shot);
}

std::string rgbOf(GtkWidget* widget) {
  std::string rgb;
  forEachPixel(widget, [&rgb](int r, int g, int b) {
    rgb += static_cast<char>(r);
    rgb += static_cast<char>(g);
    rgb += static_cast<char>(b);
  });
  return rgb;
}

Pixels pixelsOf(GtkWidget* widget) {
  Pixels found;
  forEachPixel(widget, [&found](int r, int g, int b) {
    ++found.all;
    // The dark, white and magenta ranges do not overlap, so a pixel counts in at most one of them.
    // all counts every pixel, so other colours make up the remainder.
    if (r < 96 && g < 96 && b < 96) ++found.dark;
    if (r == 255 && g == 255 && b == 255) ++found.white;
    if (r > 200 && g < 60 && b > 200) ++found.magenta;
  });
  return found;
}

}  // namespace korvi::test
