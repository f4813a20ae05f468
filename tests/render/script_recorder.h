// Records what is drawn on a cairo context as cairo script text, so that a
// drawing can be compared with one made by the expected cairo calls.
#pragma once

#include <string>

#include <cairo.h>

namespace korvi::test {

class ScriptRecorder {
 public:
  explicit ScriptRecorder(double width = 400, double height = 400);
  ~ScriptRecorder();
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  cairo_t* cr() const { return cr_; }

  // Ends the recording; the script with its embedded font data cut out,
  // one operation a line.
  std::string finish();

 private:
  std::string text_;  // first: the device writes into it as soon as it exists
  cairo_device_t* device_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  bool finished_ = false;
};

}  // namespace korvi::test
