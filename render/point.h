// A point in layout units, x to the right, y downwards. At zoom 1 a layout
// unit is a pixel on the canvas and a point in a PDF.
#pragma once

namespace korvi {

struct Point {
  double x;
  double y;
};

}  // namespace korvi
