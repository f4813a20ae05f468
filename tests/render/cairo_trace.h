// Records the cairo calls that the drawing makes on one context, one line a
// call, so that a test can compare them with the calls written out as data.
// The test program defines the drawing calls itself, in front of cairo's:
// each notes the call and hands it on.
//
// While a trace runs, text extents are made up so that expected traces are
// plain numbers: every character is 6 units wide and ink is 10 units high.
#pragma once

#include <string>
#include <vector>

#include <cairo.h>

namespace korvi::test {

class CairoTrace {
 public:
  CairoTrace();
  ~CairoTrace();
  CairoTrace(const CairoTrace&) = delete;
  CairoTrace& operator=(const CairoTrace&) = delete;

  // A fresh context on an image surface; only calls on it are recorded.
  cairo_t* cr() const { return cr_; }
  const std::vector<std::string>& calls() const { return calls_; }

  // Notes `call` when `cr` is the context of the running trace; gives
  // whether it did. The drawing calls of this program call it.
  static bool note(cairo_t* cr, std::string call);

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::vector<std::string> calls_;
};

}  // namespace korvi::test
