/*
 * Exports the current tree to a PDF file chosen in a save dialog; the dialog is destroyed whatever
 * the outcome.
 */
#include "ui/pdf_export.h"

#include "ui/dialogs.h"
#include "ui/file_chooser.h"
#include "ui/texts.h"
#include "ui/tree_pdf.h"

namespace korvi {

void exportTreePdf(GtkWindow* mainWindow, const SimulatorState& stateRef, const Point& offsetRef,
                   const DialogDriver& dialogs) {
  // Taken before the dialog runs, as the export's subject.
  std::optional<Term> current = currentTerm(stateRef);
  // Copied as well, so panning while the dialog runs does not move the exported tree.
  Point offset = offsetRef;
  GtkWidget* dialog =
      newFileChooser(mainWindow, savePdfTitle, GTK_FILE_CHOOSER_ACTION_SAVE, saveText);
  std::optional<std::string> file = askForFile(dialog, dialogs);
  if (file && current && !writeTreePdf(*file, *current, offset)) alert(cannotWriteText, dialogs);
  gtk_widget_destroy(dialog);
}

}  // namespace korvi
