/*
 * Turns window signals into calls. Each handler casts its user data back to the context struct it
 * was connected with and passes those cells on to the stepping, loading, dialog and export code.
 * The two load buttons differ only in the strategy number they pass, 1 or 2. The four step buttons
 * share perform, which reads their data as a StepContext. The pane toggles show or hide the whole
 * pane, then queue a redraw of the outer paned.
 */
#include "ui/control_handlers.h"

#include <string>

#include "ui/contexts.h"
#include "ui/dialogs.h"
#include "ui/pdf_export.h"
#include "ui/stepping.h"
#include "ui/texts.h"

namespace korvi {

namespace {

// Switches the state's strategy first, so the program that loadProgram then loads runs under it.
void load(const mpz_class& strategy, const LoadContext& c) {
  switchStrategy(strategy, *c.step.stateRef);
  loadProgram(c);
}

// Casts the data to a StepContext, so only handlers connected with a StepContext may use it.
void perform(void (*action)(const StepContext&), gpointer data) {
  action(*static_cast<const StepContext*>(data));
}

}  // namespace

void togglePane(GtkToggleButton* toggle, gpointer data) {
  const auto& c = *static_cast<const PaneContext*>(data);
  if (gtk_toggle_button_get_active(toggle))
    gtk_widget_show_all(c.pane);
  else
    gtk_widget_hide_all(c.pane);
  gtk_widget_queue_draw(c.outerPaned);
}

void loadSequential(GtkButton*, gpointer data) { load(1, *static_cast<const LoadContext*>(data)); }

void loadParallel(GtkButton*, gpointer data) { load(2, *static_cast<const LoadContext*>(data)); }

void stepBackClicked(GtkButton*, gpointer data) { perform(stepBack, data); }
void stepForwardClicked(GtkButton*, gpointer data) { perform(stepForward, data); }
void runBackClicked(GtkButton*, gpointer data) { perform(runBack, data); }
void runForwardClicked(GtkButton*, gpointer data) { perform(runForward, data); }

void openProgramFile(GtkToolButton*, gpointer data) {
  const auto& c = *static_cast<const FileContext*>(data);
  abreArquivo(c.mainWindow, c.programBuffer);
}

void saveProgramFile(GtkToolButton*, gpointer data) {
  const auto& c = *static_cast<const FileContext*>(data);
  salvaArquivo(c.mainWindow, c.programBuffer);
}

void showAbout(GtkToolButton*, gpointer) { alert(std::string(aboutText)); }

void exportTreePdfClicked(GtkButton*, gpointer data) {
  const auto& c = *static_cast<const ExportContext*>(data);
  exportTreePdf(c.mainWindow, *c.stateRef, *c.offsetRef);
}

}  // namespace korvi
