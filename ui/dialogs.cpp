/*
 * Builds modal dialogs and runs them through the given DialogDriver, so tests can answer in place
 * of a person. Each function destroys the dialog it made once it has an answer, whether or not a
 * file was chosen. Read and write failures become an alert through the same driver.
 */
#include "ui/dialogs.h"

#include "ui/file_chooser.h"
#include "ui/program_file.h"
#include "ui/text_buffer.h"
#include "ui/texts.h"

namespace korvi {

void alert(const std::string& text, const DialogDriver& dialogs) {
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                          GTK_BUTTONS_OK, "%s", text.c_str());
  dialogs.run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
}

void abreArquivo(GtkWindow* parent, GtkTextBuffer* buffer, const DialogDriver& dialogs) {
  GtkWidget* dialog = newFileChooser(parent, openTitle, GTK_FILE_CHOOSER_ACTION_OPEN, openText);
  // A cancelled chooser changes nothing. An unreadable file leaves the buffer as it was.
  if (std::optional<std::string> file = askForFile(dialog, dialogs)) {
    if (std::optional<std::string> text = readProgramText(*file))
      g_object_set(buffer, "text", text->c_str(), nullptr);
    else
      alert(cannotReadText, dialogs);
  }
  gtk_widget_destroy(dialog);
}

void salvaArquivo(GtkWindow* parent, GtkTextBuffer* buffer, const DialogDriver& dialogs) {
  GtkWidget* dialog = newFileChooser(parent, saveTitle, GTK_FILE_CHOOSER_ACTION_SAVE, saveText);
  if (std::optional<std::string> file = askForFile(dialog, dialogs)) {
    if (!writeProgramText(*file, bufferText(buffer))) alert(cannotWriteText, dialogs);
  }
  gtk_widget_destroy(dialog);
}

}  // namespace korvi
