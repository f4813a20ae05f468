// The file-chooser dialogs of the window.
#pragma once

#include <optional>
#include <string>

#include <gtk/gtk.h>

#include "ui/dialog_driver.h"

namespace korvi {

// A file chooser transient for `parent`, with the buttons "Cancela" and then
// `acceptLabel`; save choosers ask before overwriting a file.
GtkWidget* newFileChooser(GtkWindow* parent, const char* title, GtkFileChooserAction action,
                          const char* acceptLabel);

// Shows and runs the chooser; the chosen file after an accepting answer. The
// chooser is hidden when there is none, and stays on the screen otherwise.
std::optional<std::string> askForFile(GtkWidget* chooser, const DialogDriver& dialogs);

}  // namespace korvi
