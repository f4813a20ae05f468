// How the window's dialogs are answered: by a person through the toolkit's
// modal run, or, in tests, by code standing in for one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtk/gtk.h>

namespace korvi {

struct DialogDriver {
  // Runs the dialog until it is answered and gives the response.
  std::function<gint(GtkDialog*)> run;
  // The file a file chooser names after it has been answered, if any.
  std::function<std::optional<std::string>(GtkFileChooser*)> chosenFile;
};

// gtk_dialog_run and the chooser's own file name.
DialogDriver toolkitDialogs();

// The chooser's file name in the file system's encoding, if it has one.
std::optional<std::string> chooserFilename(GtkFileChooser* chooser);

}  // namespace korvi
