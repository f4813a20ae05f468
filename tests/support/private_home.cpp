#include "tests/support/private_home.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace korvi::test {

namespace {

constexpr const char* kInheritedRoot = "KORVI_TEST_PRIVATE_HOME";

std::string temporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvi-home-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    std::perror("korvi tests: no private home");
    std::abort();
  }
  return name.data();
}

// A folder of the private home, made with the owner-only mode that the
// runtime folder needs.
std::string folder(const std::string& root, std::string_view path) {
  std::string dir = root;
  std::size_t from = 0;
  while (from < path.size()) {
    std::size_t to = path.find('/', from);
    if (to == std::string_view::npos) to = path.size();
    dir += "/";
    dir += path.substr(from, to - from);
    mkdir(dir.c_str(), 0700);
    from = to + 1;
  }
  return dir;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

}  // namespace

PrivateHome::PrivateHome() {
  // A test program that runs itself again (a death test) hands its home on.
  if (const char* inherited = std::getenv(kInheritedRoot)) {
    root_ = inherited;
    return;
  }
  owner_ = true;
  root_ = temporaryFolder();
  setenv(kInheritedRoot, root_.c_str(), 1);
  const std::string home = folder(root_, "home");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", folder(root_, "home/.config").c_str(), 1);
  // The toolkit's file chooser saves its settings when it closes; where their
  // folder is missing, it makes it and leaks the folder's name (128 bytes
  // that the leak checker reports). An empty folder spares it that path.
  folder(root_, "home/.config/gtk-2.0");
  setenv("XDG_DATA_HOME", folder(root_, "home/.local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", folder(root_, "home/.cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder(root_, "runtime").c_str(), 1);
}

PrivateHome::~PrivateHome() {
  if (!owner_) return;
  // Depth first, without following links, so that only the folder's own
  // entries go.
  nftw(root_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace korvi::test
