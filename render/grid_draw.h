// Drawing of the grid layout with cairo: red labels on white boxes at the
// centres of square cells, blue connectors of one horizontal and one
// vertical segment. The context belongs to the caller.
#pragma once

#include <cairo.h>

#include "render/point.h"
#include "render/grid.h"
#include "terms/term.h"

namespace korvi {

// The side of a cell, in layout units.
inline constexpr double sqSize = 100.0;

// Draws the box whose top-left cell is at the grid point `cell` (in cells),
// and its subtrees, in pre-order, with an explicit stack.
void renderSBBox(cairo_t* cr, const SBBox& b, Point cell);

// Lays `t` out on the grid and draws it with its root in the cell (1, 1),
// scaled by `zoom` and shifted by `offset` layout units. A term that has no
// grid layout (see sbbox) is not drawn at all, and the context is left as it
// was; the result says whether the term was drawn.
bool renderTerm2(cairo_t* cr, const Term& t, double zoom, Point offset);

}  // namespace korvi
