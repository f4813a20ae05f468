#include "screen_pixels.h"

namespace korvi::test {

Pixels pixelsOf(GtkWidget* widget) {
  gdk_window_process_all_updates();
  gdk_display_sync(gdk_display_get_default());
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  // A widget without a window of its own is placed in its parent's.
  bool own = gtk_widget_get_has_window(widget);
  GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, widget->window, nullptr, own ? 0 : a.x,
                                                 own ? 0 : a.y, 0, 0, a.width, a.height);
  Pixels found;
  if (!shot) return found;
  int channels = gdk_pixbuf_get_n_channels(shot);
  int stride = gdk_pixbuf_get_rowstride(shot);
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  for (int row = 0; row < a.height; ++row)
    for (int col = 0; col < a.width; ++col) {
      const guchar* p = pixels + row * stride + col * channels;
      ++found.all;
      if (p[0] < 96 && p[1] < 96 && p[2] < 96) ++found.dark;
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++found.white;
      if (p[0] > 200 && p[1] < 60 && p[2] > 200) ++found.magenta;
    }
  g_object_unref(shot);
  return found;
}

}  // namespace korvi::test
