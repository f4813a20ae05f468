// The file-chooser dialogs of the window.
#pragma once

#include <gtk/gtk.h>

namespace korvi {

// A file chooser transient for `parent`, with the buttons "Cancela" and then
// `acceptLabel`; save choosers ask before overwriting a file.
GtkWidget* newFileChooser(GtkWindow* parent, const char* title, GtkFileChooserAction action,
                          const char* acceptLabel);

}  // namespace korvi
