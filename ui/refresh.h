// Showing the state: execution text, step label and the canvas's tree.
#pragma once

#include <string>

#include <gtk/gtk.h>

#include "ui/simulator_state.h"
#include "ui/view_cells.h"

namespace korvi {

// Connects the draw handler of an empty canvas; gives its connection.
ExposeHandler connectPlaceholder(GtkWidget* canvas);

// "Passo n/max".
std::string stepText(const SimulatorState& state);

// Shows `stateRef`; with a current term, replaces the canvas's draw handler
// by one that draws that term at the zoom and offset the cells hold at each
// draw.
void updateGUI(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, const SimulatorState& stateRef,
               GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
               const Point& offsetRef);

// Whether cairo can scale by this zoom and then translate by this offset.
bool viewIsDrawable(double zoom, Point offset);

}  // namespace korvi
