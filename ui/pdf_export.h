// Export of the current tree to a one-page PDF file.
#pragma once

#include <gtk/gtk.h>

#include "ui/dialog_driver.h"
#include "ui/simulator_state.h"
#include "ui/view_cells.h"

namespace korvi {

// Asks for a file name and draws the current term there at zoom 1, shifted
// by the pan offset, on a page of the tree's size. Without a current term it
// writes nothing; a file that cannot be written is reported.
void exportTreePdf(GtkWindow* mainWindow, const SimulatorState& stateRef, const Point& offsetRef,
                   const DialogDriver& dialogs = toolkitDialogs());

}  // namespace korvi
