/*
 * FileReplacement writes into a temporary file beside the target and renames it over the target
 * only in commit, after flushing it to the disk. Any failure closes and deletes the temporary, and
 * so does the destructor when commit was never reached.
 */
#include "ui/replace_file.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>
#include <glib/gstdio.h>

namespace korvi {

namespace {

// Saving through a symbolic link replaces the file it points to, not the link.
std::string resolvedTarget(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  // When the path cannot be resolved, as for a file not yet made, it is used as given.
  return real ? std::string(real.get()) : path;
}

std::string temporaryTemplate(const std::string& target) {
  gchar* dir = g_path_get_dirname(target.c_str());
  gchar* base = g_path_get_basename(target.c_str());
  // For dir/prog.txt the template is dir/.prog.txt.XXXXXX; mkstemp replaces the Xs.
  gchar* name = g_strdup_printf(".%s.XXXXXX", base);
  gchar* full = g_build_filename(dir, name, nullptr);
  std::string result(full);
  g_free(full);
  g_free(name);
  g_free(base);
  g_free(dir);
  return result;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path)
    : target_(resolvedTarget(path)), temporary_(temporaryTemplate(target_)) {
  fd_ = g_mkstemp_full(temporary_.data(), O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0) return;
  // An existing file keeps its permissions.
  struct stat old {};
  // Only a regular file's mode is copied; otherwise the temporary keeps 0666 less the umask.
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      fchmod(fd_, old.st_mode & 07777) != 0)
    discard();
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  g_unlink(temporary_.c_str());
}

bool FileReplacement::write(const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (good() && size > 0) {
    ssize_t n = ::write(fd_, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin forever.
    if (n <= 0) {
      discard();
      break;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return good();
}

bool FileReplacement::commit() {
  if (!good()) return false;
  if (fsync(fd_) != 0) {
    discard();
    return false;
  }
  int fd = fd_;
  // Cleared before the close so that the destructor's discard neither closes it again nor unlinks
  // a renamed file.
  fd_ = -1;
  if (::close(fd) != 0 || g_rename(temporary_.c_str(), target_.c_str()) != 0) {
    g_unlink(temporary_.c_str());
    return false;
  }
  return true;
}

bool replaceFileContents(const std::string& path, std::string_view contents) {
  FileReplacement file(path);
  return file.write(contents.data(), contents.size()) && file.commit();
}

}  // namespace korvi
