// Running parts of a test as someone else: an unprivileged user (nobody),
// in a child process, since the suite may run as root; and a read-only file
// system made for one child alone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace korvi::test {

struct Account {
  uid_t uid;
  gid_t gid;
};

// The account `nobody`, who owns nothing of the test's own.
Account nobody();

// For a child process: gives up root for good, becoming nobody with no
// supplementary groups. False if any step failed.
bool becomeNobody();

// For a child process: a read-only bind mount of `dir` onto itself, in a
// mount namespace of the child's own. Needs root.
bool mountReadOnly(const std::string& dir);

// Runs `work` in a forked child; its answer, or none if the child did not
// end with one (it died, or called giveUp).
std::optional<bool> inChild(const std::function<bool()>& work);
[[noreturn]] void giveUp();

// Runs `check`, the rest of a toolkit test, as nobody in a fresh run of the
// same test program (re-run up to here, so that the child has its own
// toolkit and display connection), and expects no failure in it. `folder`,
// the test's own, is handed to nobody first and removed by the child.
void expectAsNobody(const std::string& folder, const std::function<void()>& check);

}  // namespace korvi::test
