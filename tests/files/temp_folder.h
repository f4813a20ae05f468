// A fresh folder of real files for one test, removed with all it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvi::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(std::string_view name) const;
  void writeBytes(std::string_view name, std::string_view bytes) const;
  std::string readBytes(std::string_view name) const;  // "<unreadable>" if it cannot be read
  // Sorted names in the folder, or in its subfolder `sub`.
  std::vector<std::string> entries(std::string_view sub = "") const;

 private:
  std::string dir_;
};

// Removes `dir` and everything below it, read-only folders included.
void removeTree(const std::string& dir);

}  // namespace korvi::test
