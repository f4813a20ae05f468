/*
 * Creates file choosers and asks one for a file through a DialogDriver. The caller makes the
 * chooser with newFileChooser and destroys it afterwards.
 */
#include "ui/file_chooser.h"

#include "ui/texts.h"

namespace korvi {

GtkWidget* newFileChooser(GtkWindow* parent, const char* title, GtkFileChooserAction action,
                          const char* acceptLabel) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title, nullptr, action, nullptr, nullptr);
  gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  gtk_dialog_add_button(GTK_DIALOG(dialog), cancelText, GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(dialog), acceptLabel, GTK_RESPONSE_ACCEPT);
  if (action == GTK_FILE_CHOOSER_ACTION_SAVE)
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  return dialog;
}

std::optional<std::string> askForFile(GtkWidget* chooser, const DialogDriver& dialogs) {
  gtk_widget_show(chooser);
  std::optional<std::string> file;
  // Only an accept asks the driver for a name; a cancel or a close leaves the file empty.
  if (dialogs.run(GTK_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT)
    file = dialogs.chosenFile(GTK_FILE_CHOOSER(chooser));
  // With no file the chooser is hidden here; with a file it stays shown until the caller destroys
  // it.
  if (!file) gtk_widget_hide(chooser);
  return file;
}

}  // namespace korvi
