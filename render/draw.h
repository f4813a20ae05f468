// Drawing of the tree layout with cairo: labels on white boxes, joined by
// straight edges; the edge from an application to an abstraction is magenta.
// The context belongs to the caller; nothing here saves, restores or checks it.
// What cairo cannot draw on its device (render/cairo_limits.h) is left out.
#pragma once

#include <string>

#include <cairo.h>

#include "render/bbox.h"
#include "terms/term.h"

namespace korvi {

// An opaque colour for cairo_set_source_rgb.
struct Colour {
  double r;
  double g;
  double b;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kRed{1, 0, 0};
inline constexpr Colour kGreen{0, 1, 0};
inline constexpr Colour kBlue{0, 0, 1};
inline constexpr Colour kMagenta{1, 0, 1};

// Lays `t` out and draws it scaled by `zoom`, shifted by `offset` layout units.
void renderTerm(cairo_t* cr, const Term& t, double zoom, Point offset);

// Draws the box standing with its top-left corner at `corner`, and its
// subtrees, in pre-order, with an explicit stack.
void renderBBox(cairo_t* cr, const BBox& b, Point corner);

// The centre of the box's label when the box stands at `corner`.
Point rootPoint(const BBox& b, Point corner);

// `text` (UTF-8) in `colour` on a white box centred on `centre`.
void drawLabel(cairo_t* cr, const std::string& text, Point centre, Colour colour);

void drawEdge(cairo_t* cr, Point from, Point to, Colour colour);

}  // namespace korvi
