// The running simulator: the window, the five cells and what each handler
// is handed. It lives as long as the window.
#pragma once

#include <memory>

#include "ui/contexts.h"
#include "ui/main_window.h"
#include "ui/simulator_state.h"
#include "ui/view_cells.h"

namespace korvi {

struct Simulator {
  explicit Simulator(GtkWidget* window);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  MainWindow widgets;
  SimulatorState stateRef;
  double zoomRef;
  Point offsetRef;
  DragAnchor dragRef;
  ExposeHandler exposeHandlerRef;

  StepContext steps;
  FitContext fit;
  LoadContext loads;
  ZoomContext wheel;
  KeyContext keys;
  PressContext press;
  DragContext drag;
  PaneContext treeToggle;
  PaneContext syntaxToggle;
  FileContext files;
  ExportContext pdfExport;
};

// Builds the window inside `window`, connects every handler and shows it
// with the grammar panel hidden. Needs an initialised toolkit.
std::unique_ptr<Simulator> startSimulator(GtkWidget* window);

}  // namespace korvi
