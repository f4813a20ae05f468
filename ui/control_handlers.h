// Handlers of the toggles, the load and step buttons and the toolbar.
#pragma once

#include <gtk/gtk.h>

namespace korvi {

// Shows or hides the pane as the toggle now says; one handler serves both
// toggles, each with its own pane.
void togglePane(GtkToggleButton* toggle, gpointer paneContext);
inline constexpr auto toggleTreePane = togglePane;
inline constexpr auto toggleSyntaxPane = togglePane;

void loadSequential(GtkButton* button, gpointer loadContext);
void loadParallel(GtkButton* button, gpointer loadContext);

void stepBackClicked(GtkButton* button, gpointer stepContext);
void stepForwardClicked(GtkButton* button, gpointer stepContext);
void runBackClicked(GtkButton* button, gpointer stepContext);
void runForwardClicked(GtkButton* button, gpointer stepContext);

void openProgramFile(GtkToolButton* item, gpointer fileContext);
void saveProgramFile(GtkToolButton* item, gpointer fileContext);
void showAbout(GtkToolButton* item, gpointer unused);

void exportTreePdfClicked(GtkButton* button, gpointer exportContext);

}  // namespace korvi
