// The widget tree of the main window.
#pragma once

#include <gtk/gtk.h>

namespace korvi {

struct MainWindow {
  GtkWidget* mainWindow;
  GtkWidget* mainBox;
  GtkWidget* toolbar;
  GtkToolItem* openToolButton;
  GtkToolItem* saveToolButton;
  GtkToolItem* aboutToolButton;
  GtkWidget* outerPaned;
  GtkWidget* innerPaned;
  GtkWidget* editorPaned;
  GtkWidget* syntaxPane;
  GtkWidget* syntaxView;
  GtkTextBuffer* syntaxBuffer;
  GtkWidget* programPane;
  GtkWidget* programView;
  GtkTextBuffer* programBuffer;
  GtkWidget* loadRow;
  GtkWidget* maxStepSpin;
  GtkWidget* loadSeqButton;
  GtkWidget* loadParButton;
  GtkWidget* executionPane;
  GtkWidget* executionHeader;
  GtkWidget* stepLabel;
  GtkWidget* executionView;
  GtkTextBuffer* executionBuffer;
  GtkWidget* controlRow;
  GtkWidget* showTreeToggle;
  GtkWidget* runForwardButton;
  GtkWidget* stepForwardButton;
  GtkWidget* stepBackButton;
  GtkWidget* runBackButton;
  GtkWidget* showBnfToggle;
  GtkWidget* treePane;
  GtkWidget* canvas;
  GtkWidget* mouseHelpLabel;
  GtkWidget* wheelHelpLabel;
  GtkWidget* exportPdfButton;
};

// Creates the top-level window with its title and default size.
GtkWidget* newMainWindow();

// Builds the rest of the tree inside `window`; nothing is shown yet.
MainWindow buildWidgets(GtkWidget* window);

}  // namespace korvi
