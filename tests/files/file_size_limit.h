// A file-size limit standing in for a full disk: while it lives, a write
// past `bytes` fails with EFBIG (the signal it raises is ignored meanwhile).
#pragma once

#include <optional>

#include <signal.h>
#include <sys/resource.h>

#include "tests/support/fake_person.h"

namespace korvi::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  struct sigaction oldAction_ {};
};

// Answers the dialogs as `person` does, with the limit on from the moment
// the chooser gives its file until the next dialog runs: around the write
// and nothing else, so that the toolkit saves its own files freely.
class LimitedWrite {
 public:
  LimitedWrite(FakePerson& person, rlim_t bytes) : person_(person), bytes_(bytes) {}
  DialogDriver driver();

 private:
  FakePerson& person_;
  rlim_t bytes_;
  std::optional<FileSizeLimit> limit_;
};

}  // namespace korvi::test
