#include "ui/program_file.h"

#include <glib.h>

#include "ui/save_file.h"

namespace korvi {

std::optional<std::string> readProgramText(const std::string& path) {
  gchar* bytes = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &bytes, &length, nullptr)) return std::nullopt;
  gchar* valid = g_utf8_make_valid(bytes, static_cast<gssize>(length));
  std::string text(valid);
  g_free(valid);
  g_free(bytes);
  return text;
}

bool writeProgramText(const std::string& path, std::string_view text) {
  // Not g_file_replace_contents: after a failed write it still puts the
  // partly written temporary file in place of the old one.
  return saveFile(path, [text](GOutputStream* out) {
    return g_output_stream_write_all(out, text.data(), text.size(), nullptr, nullptr, nullptr) != 0;
  });
}

}  // namespace korvi
