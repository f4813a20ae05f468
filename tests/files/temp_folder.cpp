/*
 * Implements TempFolder on GLib. The constructor makes a fresh folder under the temporary
 * directory, the helpers build paths inside it and read, write and list files there, and the
 * destructor removes everything through removeTree. An empty dir_ marks a folder that could not be
 * made, and then nothing is removed.
 */
#include "temp_folder.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>
#include <glib.h>
#include <glib/gstdio.h>

namespace korvi::test {

// Recursive. Each subfolder is set to 0700 before descending, so read-only or unenterable folders
// can still be listed and emptied; links to folders are unlinked, never followed. Failures are
// ignored.
void removeTree(const std::string& dir) {
  if (GDir* d = g_dir_open(dir.c_str(), 0, nullptr)) {
    while (const gchar* name = g_dir_read_name(d)) {
      std::string child = dir + "/" + name;
      if (g_file_test(child.c_str(), G_FILE_TEST_IS_DIR) &&
          !g_file_test(child.c_str(), G_FILE_TEST_IS_SYMLINK)) {
        g_chmod(child.c_str(), 0700);
        removeTree(child);
      } else {
        g_unlink(child.c_str());
      }
    }
    g_dir_close(d);
  }
  g_rmdir(dir.c_str());
}

TempFolder::TempFolder() {
  // GLib replaces XXXXXX with a unique suffix; on failure dir_ stays empty.
  gchar* dir = g_dir_make_tmp("korvi-files-XXXXXX", nullptr);
  if (!dir) {
    ADD_FAILURE() << "cannot make a temporary folder";
    return;
  }
  dir_ = dir;
  g_free(dir);
}

TempFolder::~TempFolder() {
  if (!dir_.empty()) removeTree(dir_);
}

std::string TempFolder::path(std::string_view name) const { return dir_ + "/" + std::string(name); }

// Written in place: g_file_set_contents goes through a temporary file whose
// name is longer than the longest names the tests use.
void TempFolder::writeBytes(std::string_view name, std::string_view bytes) const {
  std::FILE* file = std::fopen(path(name).c_str(), "wb");
  ASSERT_NE(file, nullptr) << name;
  std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // A failed close counts as zero bytes written, so an error on flush also fails the check.
  EXPECT_EQ(std::fclose(file) == 0 ? written : 0, bytes.size()) << name;
}

std::string TempFolder::readBytes(std::string_view name) const {
  gchar* bytes = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path(name).c_str(), &bytes, &length, nullptr)) return "<unreadable>";
  std::string copy(bytes, length);
  g_free(bytes);
  return copy;
}

std::vector<std::string> TempFolder::entries(std::string_view sub) const {
  std::vector<std::string> names;
  std::string dir = sub.empty() ? dir_ : path(sub);
  if (GDir* d = g_dir_open(dir.c_str(), 0, nullptr)) {
    while (const gchar* name = g_dir_read_name(d)) names.emplace_back(name);
    g_dir_close(d);
  }
  // Sorted so callers can compare with a fixed vector, whatever order the directory returns.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace korvi::test
