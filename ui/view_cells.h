// The view cells of the window besides the simulation state.
#pragma once

#include <optional>

#include <gtk/gtk.h>

#include "render/point.h"

namespace korvi {

// Pan offset and drag anchor are `Point`s: the offset in layout units, the
// anchor in canvas pixels. An absent anchor means no drag is going on.
using DragAnchor = std::optional<Point>;

// The draw handler now connected to the canvas's "expose_event".
struct ExposeHandler {
  GtkWidget* canvas;
  gulong id;
};

}  // namespace korvi
