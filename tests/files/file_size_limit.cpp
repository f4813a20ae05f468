/*
 * Sets a soft file-size limit for the life of a FileSizeLimit. LimitedWrite wraps a fake person's
 * driver so the limit starts once a file is chosen.
 */
#include "file_size_limit.h"

#include <gtest/gtest.h>

namespace korvi::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  // SIGXFSZ is ignored first, so an oversized write fails with EFBIG instead of ending the
  // process. Only the soft limit changes.
  sigaction(SIGXFSZ, &ignore, &oldAction_);
  getrlimit(RLIMIT_FSIZE, &old_);
  rlimit small = old_;
  small.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &small) != 0) ADD_FAILURE() << "cannot limit the file size";
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &old_);
  sigaction(SIGXFSZ, &oldAction_, nullptr);
}

DialogDriver LimitedWrite::driver() {
  DialogDriver answers = person_.driver();
  return {[this, run = answers.run](GtkDialog* d) {
            // The limit is lifted before any dialog runs.
            limit_.reset();
            return run(d);
          },
          [this, chosen = answers.chosenFile](GtkFileChooser* c) {
            std::optional<std::string> file = chosen(c);
            limit_.emplace(bytes_);
            return file;
          }};
}

}  // namespace korvi::test
