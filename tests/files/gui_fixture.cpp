#include "gui_fixture.h"

#include <algorithm>

#include <glib/gstdio.h>

#include "tests/support/toolkit.h"

namespace korvi::test {

namespace {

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

}  // namespace

void GuiTest::SetUp() {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs an X display (scripts/test.sh runs one)";
  gchar* dir = g_dir_make_tmp("korvi-files-XXXXXX", nullptr);
  ASSERT_NE(dir, nullptr);
  folder = dir;
  g_free(dir);
  mainWindow = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  buffer = gtk_text_buffer_new(nullptr);
}

void GuiTest::TearDown() {
  if (buffer) g_object_unref(buffer);
  if (mainWindow) gtk_widget_destroy(GTK_WIDGET(mainWindow));
  if (!folder.empty()) removeTree(folder);
}

std::string GuiTest::path(std::string_view name) const { return folder + "/" + std::string(name); }

void GuiTest::writeBytes(std::string_view name, std::string_view bytes) const {
  ASSERT_TRUE(g_file_set_contents(path(name).c_str(), bytes.data(),
                                  static_cast<gssize>(bytes.size()), nullptr));
}

std::string GuiTest::readBytes(std::string_view name) const {
  gchar* bytes = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path(name).c_str(), &bytes, &length, nullptr)) return "<unreadable>";
  std::string copy(bytes, length);
  g_free(bytes);
  return copy;
}

std::vector<std::string> GuiTest::folderEntries() const {
  std::vector<std::string> names;
  if (GDir* d = g_dir_open(folder.c_str(), 0, nullptr)) {
    while (const gchar* name = g_dir_read_name(d)) names.emplace_back(name);
    g_dir_close(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string GuiTest::bufferText() const { return korvi::test::bufferText(buffer); }

void GuiTest::setBufferText(const std::string& text) const {
  gtk_text_buffer_set_text(buffer, text.c_str(), static_cast<gint>(text.size()));
}

}  // namespace korvi::test
