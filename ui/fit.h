// Fitting the tree of the current term to the canvas.
#pragma once

#include <gtk/gtk.h>

#include "ui/contexts.h"

namespace korvi {

// The zoom at which a tree of bw by bh layout units fits w by h pixels,
// at most 2.
double fitZoom(int w, int h, double bw, double bh);

// With a current term: zoom to fit, offset and drag anchor (0, 0), redraw.
void adjustZoom(const FitContext& c);

}  // namespace korvi
