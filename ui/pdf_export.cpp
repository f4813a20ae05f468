#include "ui/pdf_export.h"

#include <string>

#include <cairo-pdf.h>

#include "render/draw.h"

namespace korvi {

void exportTreePdf(GtkWindow* mainWindow, const SimulatorState& stateRef, const Point& offsetRef) {
  std::optional<Term> current = stateRef.current;
  Point offset = offsetRef;
  GtkWidget* dialog = gtk_file_chooser_dialog_new("Salvar árvore como PDF", nullptr,
                                                  GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  gtk_window_set_transient_for(GTK_WINDOW(dialog), mainWindow);
  gtk_dialog_add_button(GTK_DIALOG(dialog), "Cancela", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(dialog), "Salva", GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  gtk_widget_show(dialog);
  gchar* chosen = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT
                      ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))
                      : nullptr;
  if (!chosen) {
    gtk_widget_hide(dialog);
    gtk_widget_destroy(dialog);
    return;
  }
  if (!current) {
    g_free(chosen);
    gtk_widget_destroy(dialog);
    return;
  }
  std::string name(chosen);
  g_free(chosen);
  BBox box = bbox(*current);
  cairo_surface_t* page = cairo_pdf_surface_create(name.c_str(), bbwidth(box), bbheight(box));
  cairo_t* cr = cairo_create(page);
  renderTerm(cr, *current, 1.0, offset);
  cairo_destroy(cr);
  cairo_surface_destroy(page);
  gtk_widget_destroy(dialog);
}

}  // namespace korvi
