#include "ui/fresh_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace korvi {

// A new font configuration makes cairo look its faces up again, passing
// over the failed ones; clearing Pango's caches makes the window's texts do
// the same; restyling lays out and redraws every widget.
void renewFonts(GtkWidget* widget) {
  FcInitReinitialize();
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  if (PANGO_IS_FC_FONT_MAP(fonts)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(fonts));
  gtk_rc_reset_styles(gtk_widget_get_settings(widget));
}

}  // namespace korvi
