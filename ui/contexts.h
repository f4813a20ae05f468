// What each signal handler of the window is handed: the widgets and cells
// it works on.
#pragma once

#include <gtk/gtk.h>

#include "ui/simulator_state.h"
#include "ui/view_cells.h"

namespace korvi {

// The arguments of the step actions and of the refresh.
struct StepContext {
  GtkTextBuffer* executionBuffer;
  GtkLabel* stepLabel;
  SimulatorState* stateRef;
  GtkWidget* canvas;
  ExposeHandler* exposeHandlerRef;
  double* zoomRef;
  Point* offsetRef;
};

// The arguments of the fit to the canvas, and what the mouse release works
// on: button 2 resets the zoom, button 3 fits.
struct FitContext {
  GtkWidget* canvas;
  const SimulatorState* stateRef;
  double* zoomRef;
  Point* offsetRef;
  DragAnchor* dragRef;
};

struct LoadContext {
  GtkTextBuffer* programBuffer;
  GtkSpinButton* maxStepSpin;
  StepContext step;
  FitContext fit;
};

struct ZoomContext {
  GtkWidget* canvas;
  double* zoomRef;
};

struct KeyContext {
  StepContext step;
  FitContext fit;
};

struct PressContext {
  GtkWidget* canvas;
  DragAnchor* dragRef;
};

struct DragContext {
  GtkWidget* canvas;
  double* zoomRef;
  Point* offsetRef;
  DragAnchor* dragRef;
};

struct PaneContext {
  GtkWidget* pane;
  GtkWidget* outerPaned;
};

struct FileContext {
  GtkWindow* mainWindow;
  GtkTextBuffer* programBuffer;
};

struct ExportContext {
  const Point* offsetRef;
  const SimulatorState* stateRef;
  GtkWindow* mainWindow;
};

}  // namespace korvi
