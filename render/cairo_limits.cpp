#include "render/cairo_limits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvi {

namespace {

// User space to the target's own coordinates: the transformation, then the
// surface's device scale and offset, as cairo applies them.
cairo_matrix_t userToDevice(cairo_t* cr) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  cairo_surface_t* target = cairo_get_group_target(cr);
  double sx = 1, sy = 1, ox = 0, oy = 0;
  cairo_surface_get_device_scale(target, &sx, &sy);
  cairo_surface_get_device_offset(target, &ox, &oy);
  cairo_matrix_t device;
  cairo_matrix_init(&device, sx, 0, 0, sy, ox, oy);
  cairo_matrix_t m;
  cairo_matrix_multiply(&m, &ctm, &device);
  return m;
}

bool inRange(double coordinate) { return std::abs(coordinate) <= maxDeviceCoordinate; }

double longerBasis(const cairo_matrix_t& m) {
  return std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
}

}  // namespace

// cairo sizes the FreeType face by the lengths the font matrix gives the two
// basis vectors on the device; neither may exceed what FreeType takes.
bool fontIsRenderable(cairo_t* cr) {
  cairo_matrix_t font;
  cairo_get_font_matrix(cr, &font);
  cairo_matrix_t toDevice = userToDevice(cr);
  cairo_matrix_t m;
  cairo_matrix_multiply(&m, &font, &toDevice);
  double determinant = m.xx * m.yy - m.yx * m.xy;
  return longerBasis(m) <= maxFontPixels && determinant != 0;
}

double fontUserSize(cairo_t* cr) {
  cairo_matrix_t font;
  cairo_get_font_matrix(cr, &font);
  return longerBasis(font);
}

bool fitsFixedRange(cairo_t* cr, Point a, Point b, double pad) {
  double left = std::min(a.x, b.x) - pad;
  double right = std::max(a.x, b.x) + pad;
  double top = std::min(a.y, b.y) - pad;
  double bottom = std::max(a.y, b.y) + pad;
  cairo_matrix_t m = userToDevice(cr);
  const std::array<Point, 4> corners{{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
  return std::all_of(corners.begin(), corners.end(), [&m](Point p) {
    cairo_matrix_transform_point(&m, &p.x, &p.y);
    return inRange(p.x) && inRange(p.y);
  });
}

}  // namespace korvi
