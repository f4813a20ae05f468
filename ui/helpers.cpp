/*
 * Runs the program's modal dialogs: a message box, and open and save choosers that move a file's
 * text into or out of a text buffer. Each chooser is built by fileDialog and run by chosenFile. It
 * is hidden only when no file was chosen, and it is destroyed after the file has been handled, so
 * a failure message comes up while the chooser is still on screen.
 */
#include "ui/helpers.h"

#include <memory>

namespace korvi {

namespace {

// Lets a unique_ptr free GLib strings with g_free, so the chosen name and the converted texts are
// released on every return path.
struct GFreeDeleter {
  void operator()(gchar* p) const { g_free(p); }
};
using OwnedText = std::unique_ptr<gchar, GFreeDeleter>;

GtkWidget* fileDialog(GtkWindow* parent, const char* title, GtkFileChooserAction action,
                      const char* accept) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title, nullptr, action, nullptr, nullptr);
  gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  gtk_dialog_add_button(GTK_DIALOG(dialog), "Cancela", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(dialog), accept, GTK_RESPONSE_ACCEPT);
  return dialog;
}

// The chosen file after an accepting answer, or null.
OwnedText chosenFile(GtkWidget* dialog) {
  gtk_widget_show(dialog);
  // Closing the window and pressing Cancela both give an answer other than accept, so either one
  // yields null.
  if (gtk_dialog_run(GTK_DIALOG(dialog)) != GTK_RESPONSE_ACCEPT) return nullptr;
  return OwnedText(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
}

}  // namespace

void alert(const std::string& text) {
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                          GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
}

void abreArquivo(GtkWindow* parent, GtkTextBuffer* buffer) {
  GtkWidget* dialog = fileDialog(parent, "Abrir arquivo", GTK_FILE_CHOOSER_ACTION_OPEN, "Abre");
  if (OwnedText name = chosenFile(dialog)) {
    gchar* bytes = nullptr;
    gsize length = 0;
    if (g_file_get_contents(name.get(), &bytes, &length, nullptr)) {
      // Invalid UTF-8 bytes are replaced, since a text buffer takes only valid UTF-8; the raw
      // bytes are freed afterwards.
      OwnedText text(g_utf8_make_valid(bytes, static_cast<gssize>(length)));
      gtk_text_buffer_set_text(buffer, text.get(), -1);
      g_free(bytes);
    } else {
      alert("Não foi possível ler arquivo");
    }
  } else {
    gtk_widget_hide(dialog);
  }
  gtk_widget_destroy(dialog);
}

void salvaArquivo(GtkWindow* parent, GtkTextBuffer* buffer) {
  GtkWidget* dialog = fileDialog(parent, "Salvar arquivo", GTK_FILE_CHOOSER_ACTION_SAVE, "Salva");
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  if (OwnedText name = chosenFile(dialog)) {
    GtkTextIter start;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    // FALSE leaves hidden characters out; the length of -1 below writes up to the text's
    // terminating NUL.
    OwnedText text(gtk_text_buffer_get_text(buffer, &start, &end, FALSE));
    if (!g_file_set_contents(name.get(), text.get(), -1, nullptr))
      alert("Não foi possível escrever no arquivo");
  } else {
    gtk_widget_hide(dialog);
  }
  gtk_widget_destroy(dialog);
}

}  // namespace korvi
