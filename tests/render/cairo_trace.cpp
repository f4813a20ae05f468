/*
 * Records the cairo calls a drawing makes by defining the same C functions in this program, ahead
 * of cairo's. Each one looks up cairo's own definition once, notes the call with its arguments as
 * a text line if it is on the running trace's context, and then forwards it. A CairoTrace makes
 * that context and becomes the running trace for its lifetime, and its destructor ends recording.
 * Text extents are the one call not forwarded while traced: they are made up from the character
 * count, so expected traces hold plain numbers.
 */
#include "tests/render/cairo_trace.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace korvi::test {

namespace {

// The trace whose context is recorded. Set by the newest CairoTrace and cleared by any CairoTrace
// destructor, so at most one trace records at a time.
CairoTrace* active = nullptr;

// Ten significant digits: the layout's ratios round in the last bits, which
// no drawing can show.
std::string number(double v) {
  char text[32];
  // %.10g drops trailing zeros and the decimal point: 1 gives "1", 47.5 gives "47.5".
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

bool note(cairo_t* cr, std::string name, std::initializer_list<double> args = {}) {
  // Arguments are appended after the name with single spaces, such as "move-to 47.5 20".
  for (double a : args) name += " " + number(a);
  return CairoTrace::note(cr, std::move(name));
}

bool noteText(cairo_t* cr, const std::string& name, const char* utf8) {
  return CairoTrace::note(cr, name + " " + utf8);
}

// cairo's own definition of the function that this program defines again.
template <typename F>
F next(const char* name) {
  // RTLD_NEXT finds the next definition in lookup order after this object, which is cairo's.
  // Without it a wrapper would call itself, so a missing one aborts.
  void* f = dlsym(RTLD_NEXT, name);
  if (!f) std::abort();
  return reinterpret_cast<F>(f);
}

double characters(const char* utf8) {
  double n = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point counts
  // once: "é", two bytes, counts 1.
  for (const char* p = utf8; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
  return n;
}

}  // namespace

CairoTrace::CairoTrace()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400)), cr_(cairo_create(surface_)) {
  active = this;
}

bool CairoTrace::note(cairo_t* cr, std::string call) {
  // Calls on any other context, such as a test's own image, are forwarded without a note.
  if (!active || cr != active->cr_) return false;
  active->calls_.push_back(std::move(call));
  return true;
}

CairoTrace::~CairoTrace() {
  // Recording stops before the context is released, and the context is released before the surface
  // it draws on.
  active = nullptr;
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

}  // namespace korvi::test

using korvi::test::note;
using korvi::test::noteText;
using korvi::test::next;

extern "C" {

void cairo_set_line_width(cairo_t* cr, double width) {
  // The static local does the dlsym lookup once, on the first call, and reuses the pointer
  // afterwards.
  static auto real = next<void (*)(cairo_t*, double)>("cairo_set_line_width");
  note(cr, "set-line-width", {width});
  real(cr, width);
}

void cairo_set_font_size(cairo_t* cr, double size) {
  static auto real = next<void (*)(cairo_t*, double)>("cairo_set_font_size");
  note(cr, "set-font-size", {size});
  real(cr, size);
}

void cairo_scale(cairo_t* cr, double sx, double sy) {
  static auto real = next<void (*)(cairo_t*, double, double)>("cairo_scale");
  note(cr, "scale", {sx, sy});
  real(cr, sx, sy);
}

void cairo_translate(cairo_t* cr, double tx, double ty) {
  static auto real = next<void (*)(cairo_t*, double, double)>("cairo_translate");
  note(cr, "translate", {tx, ty});
  real(cr, tx, ty);
}

void cairo_set_source_rgb(cairo_t* cr, double r, double g, double b) {
  static auto real = next<void (*)(cairo_t*, double, double, double)>("cairo_set_source_rgb");
  note(cr, "set-source-rgb", {r, g, b});
  real(cr, r, g, b);
}

void cairo_move_to(cairo_t* cr, double x, double y) {
  static auto real = next<void (*)(cairo_t*, double, double)>("cairo_move_to");
  note(cr, "move-to", {x, y});
  real(cr, x, y);
}

void cairo_line_to(cairo_t* cr, double x, double y) {
  static auto real = next<void (*)(cairo_t*, double, double)>("cairo_line_to");
  note(cr, "line-to", {x, y});
  real(cr, x, y);
}

void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height) {
  static auto real = next<void (*)(cairo_t*, double, double, double, double)>("cairo_rectangle");
  note(cr, "rectangle", {x, y, width, height});
  real(cr, x, y, width, height);
}

void cairo_stroke(cairo_t* cr) {
  static auto real = next<void (*)(cairo_t*)>("cairo_stroke");
  note(cr, "stroke");
  real(cr);
}

void cairo_fill(cairo_t* cr) {
  static auto real = next<void (*)(cairo_t*)>("cairo_fill");
  note(cr, "fill");
  real(cr);
}

void cairo_show_text(cairo_t* cr, const char* utf8) {
  static auto real = next<void (*)(cairo_t*, const char*)>("cairo_show_text");
  noteText(cr, "show-text", utf8);
  real(cr, utf8);
}

void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents) {
  static auto real = next<void (*)(cairo_t*, const char*, cairo_text_extents_t*)>("cairo_text_extents");
  // Untraced contexts still get cairo's real measurement.
  if (!noteText(cr, "text-extents", utf8)) return real(cr, utf8, extents);
  // Made up, with bearings and advances that the drawing must not use.
  *extents = {-100, -100, 6 * korvi::test::characters(utf8), 10, 1000, 1000};
}

}  // extern "C"
