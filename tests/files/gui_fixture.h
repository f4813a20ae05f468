// A fixture for tests that open dialogs: the toolkit started, a main window
// to be their parent, a program buffer and a fresh folder of files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "temp_folder.h"

namespace korvi::test {

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string path(std::string_view name) const;
  void writeBytes(std::string_view name, std::string_view bytes) const;
  std::string readBytes(std::string_view name) const;
  std::vector<std::string> folderEntries() const;  // sorted names
  std::string bufferText() const;
  void setBufferText(const std::string& text) const;

  GtkWindow* mainWindow = nullptr;
  GtkTextBuffer* buffer = nullptr;
  TempFolder files;
};

}  // namespace korvi::test
