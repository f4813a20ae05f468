// Showing the state: execution text, step label and the canvas's tree.
#pragma once

#include <string>

#include <gtk/gtk.h>

#include "ui/contexts.h"

namespace korvi {

// Connects the draw handler of an empty canvas; gives its connection.
ExposeHandler connectPlaceholder(GtkWidget* canvas);

// "Passo n/max".
std::string stepText(const SimulatorState& state);

// Shows the state in `c.stateRef`; with a current term, replaces the
// canvas's draw handler by one that draws that term at the zoom and offset
// the cells hold at each draw.
void updateGUI(const StepContext& c);

// Whether cairo can scale by this zoom and then translate by this offset.
bool viewIsDrawable(double zoom, Point offset);

}  // namespace korvi
