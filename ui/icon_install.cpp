#include <gtk/gtk.h>

#include "ui/icon.h"

namespace korvi {

void installDefaultIcon() {
  // The XPM reader takes non-const rows but does not change them.
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(iconDesc));
  GList* icons = g_list_append(nullptr, pixbuf);
  gtk_window_set_default_icon_list(icons);
  g_list_free(icons);
  g_object_unref(pixbuf);
}

}  // namespace korvi
