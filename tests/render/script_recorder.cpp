/*
 * Records cairo drawing as cairo script text. The constructor points a script device at the stream
 * callback append, which writes into text_, then builds a surface and a context on that device.
 * finish destroys the context, surface and device in that order, so all script output is flushed
 * into text_ before it is returned with its encoded blobs replaced.
 */
#include "tests/render/script_recorder.h"

#include <cairo-script.h>

namespace korvi::test {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Replaces every encoded blob (<~...~> and <|...~>) by "<data>".
std::string withoutBlobs(const std::string& s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<' && i + 1 < s.size() && (s[i + 1] == '~' || s[i + 1] == '|')) {
      std::size_t end = s.find("~>", i + 2);
      // A blob with no closing "~>" ends the copy; the rest of the text is dropped.
      if (end == std::string::npos) break;
      out += "<data>";
      i = end + 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

}  // namespace

ScriptRecorder::ScriptRecorder(double width, double height)
    : device_(cairo_script_create_for_stream(append, &text_)),
      surface_(cairo_script_surface_create(device_, CAIRO_CONTENT_COLOR_ALPHA, width, height)),
      cr_(cairo_create(surface_)) {}

ScriptRecorder::~ScriptRecorder() { finish(); }

// Only the first call tears down the cairo objects; later calls, including the one from the
// destructor, just filter text_ again.
std::string ScriptRecorder::finish() {
  if (!finished_) {
    finished_ = true;
    cairo_destroy(cr_);
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
    cairo_device_finish(device_);
    cairo_device_destroy(device_);
  }
  return withoutBlobs(text_);
}

}  // namespace korvi::test
