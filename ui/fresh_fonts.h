// Recovery of the fonts after a drawing that failed.
#pragma once

#include <gtk/gtk.h>

namespace korvi {

// cairo marks a font face as failed for good when a font made from it
// fails, and the face is shared by the canvas and every text of the
// window. This drops every font made so far, as the toolkit does when the
// font configuration changes, and restyles the widgets of `widget`'s
// settings, so that the next drawing of each makes its fonts afresh.
void renewFonts(GtkWidget* widget);

}  // namespace korvi
