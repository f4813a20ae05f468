#include "ui/save_file.h"

namespace korvi {

bool saveFile(const std::string& path, const std::function<bool(GOutputStream*)>& write) {
  GFile* file = g_file_new_for_path(path.c_str());
  GCancellable* cancellable = g_cancellable_new();
  GFileOutputStream* stream =
      g_file_replace(file, nullptr, FALSE, G_FILE_CREATE_NONE, cancellable, nullptr);
  bool saved = stream != nullptr;
  if (stream) {
    GOutputStream* out = G_OUTPUT_STREAM(stream);
    // Closing renames the temporary file over the target even after a
    // failed write; a cancelled close removes it instead.
    if (!write(out)) {
      g_cancellable_cancel(cancellable);
      saved = false;
    }
    saved = g_output_stream_close(out, cancellable, nullptr) && saved;
    g_object_unref(stream);
  }
  g_object_unref(cancellable);
  g_object_unref(file);
  return saved;
}

}  // namespace korvi
