/*
 * Binds the dialog driver to the toolkit: dialogs run modally, and a chooser's name is copied out
 * of GLib's string before that string is freed.
 */
#include "ui/dialog_driver.h"

namespace korvi {

std::optional<std::string> chooserFilename(GtkFileChooser* chooser) {
  gchar* name = gtk_file_chooser_get_filename(chooser);
  if (!name) return std::nullopt;
  std::string copy(name);
  g_free(name);
  return copy;
}

DialogDriver toolkitDialogs() { return {gtk_dialog_run, chooserFilename}; }

}  // namespace korvi
