// Writing a file so that a failure leaves the old one whole: the data goes
// to a temporary file in the same folder, renamed over the target only once
// all of it has been written and flushed to the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvi {

class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False once anything has failed, from the creation of the temporary on.
  bool good() const { return fd_ >= 0; }
  bool write(const void* data, std::size_t size);
  // Puts the written data in place of the target; false if it could not.
  bool commit();

 private:
  void discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

// The whole file becomes `contents`; on failure the old file is untouched.
bool replaceFileContents(const std::string& path, std::string_view contents);

}  // namespace korvi
