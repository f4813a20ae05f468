/*
 * Helpers for running test code without root: looking up the nobody account, dropping to it,
 * bind-mounting a folder read-only in a private mount namespace, and running work in a forked
 * child whose exit status carries the result. giveUp exits with 3, so inChild can tell a child
 * that failed to set itself up from one whose work returned false.
 */
#include "unprivileged.h"

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "temp_folder.h"

namespace korvi::test {

namespace {

// Any exit status above 1 means no result to inChild.
constexpr int gaveUp = 3;

}  // namespace

Account nobody() {
  const passwd* entry = getpwnam("nobody");
  // Falls back to 65534 for both ids when no nobody entry exists.
  return entry ? Account{entry->pw_uid, entry->pw_gid} : Account{65534, 65534};
}

bool becomeNobody() {
  Account a = nobody();
  // Groups, then gid, then uid, because after setuid the process can no longer change its groups;
  // the final setuid(0) must fail, which proves root cannot be regained.
  return setgroups(0, nullptr) == 0 && setgid(a.gid) == 0 && setuid(a.uid) == 0 &&
         geteuid() == a.uid && setuid(0) != 0;
}

bool mountReadOnly(const std::string& dir) {
  // A new mount namespace comes first, and / is then made private recursively so the bind of dir
  // over itself and its read-only remount stay inside this process.
  return unshare(CLONE_NEWNS) == 0 &&
         mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void giveUp() { std::_Exit(gaveUp); }

std::optional<bool> inChild(const std::function<bool()>& work) {
  pid_t child = fork();
  // _Exit skips destructors and atexit handlers, so the child never runs the rest of the test
  // runner.
  if (child == 0) std::_Exit(work() ? 0 : 1);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) > 1)
    return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

void expectAsNobody(const std::string& folder, const std::function<void()>& check) {
  if (geteuid() != 0) {  // unprivileged already
    check();
    return;
  }
  // In threadsafe style googletest re-runs the binary for the death test instead of forking the
  // parent as it is.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child gives the folder to nobody and drops to that account, collects check's failures
  // through a fake reporter, and removes the tree itself. It exits 0 only when no failure was
  // collected.
  EXPECT_EXIT(
      {
        Account a = nobody();
        if (chown(folder.c_str(), a.uid, a.gid) != 0 || !becomeNobody()) giveUp();
        // The child reports its failures on its error output, which the
        // parent shows, and in its exit status.
        ::testing::TestPartResultArray failures;
        {
          ::testing::ScopedFakeTestPartResultReporter collect(&failures);
          check();
        }
        removeTree(folder);
        for (int i = 0; i < failures.size(); ++i)
          std::fprintf(stderr, "%s\n", failures.GetTestPartResult(i).message());
        std::_Exit(failures.size() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "")
      << "as nobody";
}

}  // namespace korvi::test
