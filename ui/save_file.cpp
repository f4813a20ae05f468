#include "ui/save_file.h"

#include <optional>

namespace korvi {

namespace {

// The kernel's own limit on the links followed in one path.
constexpr int kMaxLinks = 40;

// The name a write to `file` lands on: symbolic links followed, a dangling
// one to the name it points at. Absent when that name exists, or when it
// cannot be told (the save then goes through replacement, as for a file
// that exists).
GFile* newFileBehind(GFile* file) {
  GFile* name = G_FILE(g_object_ref(file));
  for (int links = 0; links <= kMaxLinks; ++links) {
    GError* error = nullptr;
    GFileInfo* info = g_file_query_info(
        name, G_FILE_ATTRIBUTE_STANDARD_TYPE "," G_FILE_ATTRIBUTE_STANDARD_SYMLINK_TARGET,
        G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, &error);
    if (!info) {
      bool missing = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND);
      g_error_free(error);
      if (missing) return name;
      break;
    }
    const char* target = g_file_info_get_symlink_target(info);
    bool link = g_file_info_get_file_type(info) == G_FILE_TYPE_SYMBOLIC_LINK && target;
    GFile* next = nullptr;
    if (link) {
      GFile* folder = g_file_get_parent(name);
      next = folder ? g_file_resolve_relative_path(folder, target) : nullptr;
      if (folder) g_object_unref(folder);
    }
    g_object_unref(info);
    g_object_unref(name);
    if (!next) return nullptr;
    name = next;
  }
  g_object_unref(name);
  return nullptr;
}

// The file's identity (device and inode), to tell whether a name still
// holds the file a stream wrote.
std::string identityOf(GFileInfo* info) {
  const char* id =
      info ? g_file_info_get_attribute_string(info, G_FILE_ATTRIBUTE_ID_FILE) : nullptr;
  std::string copy = id ? id : "";
  if (info) g_object_unref(info);
  return copy;
}

// Writes a file this save created itself. On failure the file is removed,
// unless another program has put a file of its own under the name meanwhile.
bool writeCreated(GFile* name, GFileOutputStream* stream,
                  const std::function<bool(GOutputStream*)>& write) {
  GOutputStream* out = G_OUTPUT_STREAM(stream);
  bool saved = write(out);
  std::string written = identityOf(
      g_file_output_stream_query_info(stream, G_FILE_ATTRIBUTE_ID_FILE, nullptr, nullptr));
  saved = g_output_stream_close(out, nullptr, nullptr) && saved;
  g_object_unref(stream);
  if (saved) return true;
  std::string now = identityOf(g_file_query_info(
      name, G_FILE_ATTRIBUTE_ID_FILE, G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr));
  if (!written.empty() && written == now) g_file_delete(name, nullptr, nullptr);
  return false;
}

// Replaces an existing file through GIO.
bool writeReplaced(GFile* file, const std::function<bool(GOutputStream*)>& write) {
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
  return saved;
}

// Saves into a name that did not exist, creating it exclusively so that a
// failed save knows the file for its own. Absent when the name exists after
// all, created by someone else meanwhile.
std::optional<bool> saveNew(GFile* name, const std::function<bool(GOutputStream*)>& write) {
  GError* error = nullptr;
  GFileOutputStream* stream = g_file_create(name, G_FILE_CREATE_NONE, nullptr, &error);
  if (stream) return writeCreated(name, stream, write);
  bool exists = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_EXISTS);
  g_error_free(error);
  if (exists) return std::nullopt;
  return false;
}

}  // namespace

// GIO's replacement writes a file that does not exist yet in place, and
// would leave it behind after a failed write: new names are saved apart.
bool saveFile(const std::string& path, const std::function<bool(GOutputStream*)>& write) {
  GFile* file = g_file_new_for_path(path.c_str());
  std::optional<bool> saved;
  if (GFile* name = newFileBehind(file)) {
    saved = saveNew(name, write);
    g_object_unref(name);
  }
  if (!saved) saved = writeReplaced(file, write);
  g_object_unref(file);
  return *saved;
}

}  // namespace korvi
