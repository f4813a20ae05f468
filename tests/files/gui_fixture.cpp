/*
 * Starts the toolkit and makes a main window and a text buffer for each dialog test. It frees them
 * afterwards and passes the file helpers on to the test's temporary folder.
 */
#include "gui_fixture.h"

#include "tests/support/toolkit.h"

namespace korvi::test {

void GuiTest::SetUp() {
  // Without a display, gtk_init_check fails, and the fatal assert keeps the test body from
  // running.
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs an X display (scripts/test.sh runs one)";
  mainWindow = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  buffer = gtk_text_buffer_new(nullptr);
}

void GuiTest::TearDown() {
  // A failed SetUp can leave either pointer null, so each is checked before it is freed.
  if (buffer) g_object_unref(buffer);
  if (mainWindow) gtk_widget_destroy(GTK_WIDGET(mainWindow));
}

std::string GuiTest::path(std::string_view name) const { return files.path(name); }

void GuiTest::writeBytes(std::string_view name, std::string_view bytes) const {
  files.writeBytes(name, bytes);
}

std::string GuiTest::readBytes(std::string_view name) const { return files.readBytes(name); }

std::vector<std::string> GuiTest::folderEntries() const { return files.entries(); }

std::string GuiTest::bufferText() const { return korvi::test::bufferText(buffer); }

void GuiTest::setBufferText(const std::string& text) const {
  gtk_text_buffer_set_text(buffer, text.c_str(), static_cast<gint>(text.size()));
}

}  // namespace korvi::test
