// The message box and the program file dialogs.
#pragma once

#include <string>

#include <gtk/gtk.h>

#include "ui/dialog_driver.h"

namespace korvi {

// A modal message box with one OK button; returns when it is closed.
void alert(const std::string& text, const DialogDriver& dialogs = toolkitDialogs());

// Lets the user choose a file and replaces the buffer's text by its text.
void abreArquivo(GtkWindow* parent, GtkTextBuffer* buffer,
                 const DialogDriver& dialogs = toolkitDialogs());

// Lets the user choose a file name and writes the buffer's text there.
void salvaArquivo(GtkWindow* parent, GtkTextBuffer* buffer,
                  const DialogDriver& dialogs = toolkitDialogs());

}  // namespace korvi
