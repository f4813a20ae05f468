// What cairo can draw on its device. A font larger on the device than
// FreeType rasterises makes cairo mark the shared font face as failed, and
// every later font made from that face, the window's own text included,
// fails with it; coordinates beyond cairo's fixed-point range wrap around.
// The drawing asks these questions before it asks cairo for either.
#pragma once

#include <cairo.h>

#include "render/bbox.h"

namespace korvi {

// FreeType keeps pixel sizes in 16 bits.
inline constexpr double maxFontPixels = 65535;

// cairo keeps path coordinates in 24.8 fixed point.
inline constexpr double maxDeviceCoordinate = 8388607;

// Whether the context's font, at the context's transformation, is one that
// cairo can make.
bool fontIsRenderable(cairo_t* cr);

// The font's size in user units: the longer of its two basis vectors.
double fontUserSize(cairo_t* cr);

// Whether the user-space rectangle spanned by `a` and `b`, grown by `pad`
// user units on every side, lies within the fixed-point range on the device.
bool fitsFixedRange(cairo_t* cr, Point a, Point b, double pad);

}  // namespace korvi
