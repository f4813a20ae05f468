// Saving over what a user may really choose in the save dialogs, with real
// files: each case prepares a fresh folder as root, saves in a child process
// as root or as nobody, and then looks at what the file system holds. The
// save functions are called directly: the dialogs only turn a failed save
// into "Não foi possível escrever no arquivo", which their own tests check.
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_size_limit.h"
#include "pdf_probe.h"
#include "render/bbox.h"
#include "temp_folder.h"
#include "tests/support/shorthand.h"
#include "ui/program_file.h"
#include "ui/tree_pdf.h"
#include "unprivileged.h"

namespace korvi::testing {
namespace {

using namespace korvi::shorthand;

enum class Saver { Root, Nobody };
enum class Kind { Program, Pdf };
enum class Sees { Nothing, TheMessage };

const std::string oldText = "old program, longer than the new one\n";
const std::string newText = "(\\x. + x 1) 41\n";

Term tree() { return app(lam("x", bin(OPCode::Plus, v("x"), n(1))), n(41)); }

struct Folder;

struct SaveCase {
  const char* name;
  Kind kind = Kind::Program;
  Saver saver = Saver::Nobody;
  // Prepares the folder (as root, which hands it to nobody first) and
  // names the target.
  std::function<std::string(const Folder&)> arrange;
  // Only in the saving child: a file-size limit around the write, as a full
  // disk; a subfolder mounted read-only.
  std::optional<rlim_t> fileSizeLimit = std::nullopt;
  const char* readOnlyMount = nullptr;
  Sees sees = Sees::Nothing;
  std::function<void(const Folder&)> afterwards;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// The case's folder, with the means to prepare it and to look at it.
struct Folder {
  const TempFolder& files;
  Kind kind;

  std::string path(const std::string& name) const { return files.path(name); }

  void file(const std::string& name, mode_t mode, Account owner = nobody()) const {
    files.writeBytes(name, oldText);
    ASSERT_EQ(chmod(path(name).c_str(), mode), 0);
    ASSERT_EQ(chown(path(name).c_str(), owner.uid, owner.gid), 0);
  }
  void folder(const std::string& name, mode_t mode) const {
    ASSERT_EQ(mkdir(path(name).c_str(), mode), 0);
  }

  struct stat status(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(lstat(path(name).c_str(), &st), 0) << name;
    return st;
  }
  void expectOld(const std::string& name) const { EXPECT_EQ(files.readBytes(name), oldText); }
  // Holds what was saved: the new text, or the tree's page.
  void expectNew(const std::string& name) const {
    if (kind == Kind::Program) {
      EXPECT_EQ(files.readBytes(name), newText) << name;
      return;
    }
    EXPECT_EQ(files.readBytes(name).rfind("%PDF-", 0), 0u) << name;
    std::optional<PageSize> page = pageSize(path(name));
    ASSERT_TRUE(page) << name;
    EXPECT_NEAR(page->width, bbwidth(bbox(tree())), 0.01);
  }
  void expectModeAndOwner(const std::string& name, mode_t mode, Account owner) const {
    struct stat st = status(name);
    EXPECT_EQ(st.st_mode & 07777, mode) << name;
    EXPECT_EQ(st.st_uid, owner.uid) << name;
    EXPECT_EQ(st.st_gid, owner.gid) << name;
  }
  void expectEntries(std::vector<std::string> names, const std::string& sub = "") const {
    EXPECT_EQ(files.entries(sub), names) << "nothing else is left behind";
  }
};

mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

const SaveCase cases[] = {
    {.name = "NewFile",
     .arrange = [](const Folder&) { return std::string("p.txt"); },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("p.txt");
           f.expectModeAndOwner("p.txt", newFileMode(), nobody());
           f.expectEntries({"p.txt"});
         }},
    {.name = "ExistingWritableFile",
     .arrange =
         [](const Folder& f) {
           f.file("p.txt", 0640);
           return std::string("p.txt");
         },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("p.txt");
           f.expectModeAndOwner("p.txt", 0640, nobody());
           f.expectEntries({"p.txt"});
         }},
    {.name = "ReadOnlyFileInWritableFolder",
     .arrange =
         [](const Folder& f) {
           f.file("p.txt", 0444);
           return std::string("p.txt");
         },
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           f.expectOld("p.txt");
           f.expectModeAndOwner("p.txt", 0444, nobody());
           f.expectEntries({"p.txt"});
         }},
    {.name = "WritableFileInReadOnlyFolder",
     .arrange =
         [](const Folder& f) {
           f.folder("ro", 0755);  // root's
           f.file("ro/p.txt", 0644);
           return std::string("ro/p.txt");
         },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("ro/p.txt");
           f.expectEntries({"p.txt"}, "ro");
         }},
    {.name = "FileWithASecondHardLink",
     .arrange =
         [](const Folder& f) {
           f.file("p.txt", 0644);
           EXPECT_EQ(link(f.path("p.txt").c_str(), f.path("q.txt").c_str()), 0);
           return std::string("p.txt");
         },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("p.txt");
           f.expectNew("q.txt");
           EXPECT_EQ(f.status("p.txt").st_ino, f.status("q.txt").st_ino);
           EXPECT_EQ(f.status("p.txt").st_nlink, 2u);
         }},
    {.name = "FileOfAnotherUserSavedAsRoot",
     .saver = Saver::Root,
     .arrange =
         [](const Folder& f) {
           f.file("p.txt", 0640);
           return std::string("p.txt");
         },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("p.txt");
           f.expectModeAndOwner("p.txt", 0640, nobody());
           f.expectEntries({"p.txt"});
         }},
    {.name = "DanglingSymbolicLink",
     .arrange =
         [](const Folder& f) {
           EXPECT_EQ(symlink("target.txt", f.path("link.txt").c_str()), 0);
           return std::string("link.txt");
         },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("target.txt");
           EXPECT_TRUE(S_ISLNK(f.status("link.txt").st_mode));
           f.expectEntries({"link.txt", "target.txt"});
         }},
    {.name = "DeviceNode",
     .arrange =
         [](const Folder& f) {
           EXPECT_EQ(mknod(f.path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
           return std::string("null");
         },
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           struct stat st = f.status("null");
           EXPECT_TRUE(S_ISCHR(st.st_mode));
           EXPECT_EQ(st.st_rdev, makedev(1, 3));
           f.expectEntries({"null"});
         }},
    {.name = "DeviceNodeSavedAsRoot",
     .saver = Saver::Root,
     .arrange =
         [](const Folder& f) {
           EXPECT_EQ(mknod(f.path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
           return std::string("null");
         },
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           EXPECT_TRUE(S_ISCHR(f.status("null").st_mode));
           f.expectEntries({"null"});
         }},
    {.name = "NameOf248Bytes",
     .arrange = [](const Folder&) { return std::string(244, 'p') + ".txt"; },
     .afterwards =
         [](const Folder& f) {
           f.expectNew(std::string(244, 'p') + ".txt");
           f.expectEntries({std::string(244, 'p') + ".txt"});
         }},
    {.name = "NameOf255BytesOfUtf8",
     .arrange =
         [](const Folder& f) {
           std::string name;
           for (int i = 0; i < 127; ++i) name += "\xC3\xA7";  // ç
           f.file(name + "o", 0644);
           return name + "o";
         },
     .afterwards =
         [](const Folder& f) {
           std::string name;
           for (int i = 0; i < 127; ++i) name += "\xC3\xA7";
           ASSERT_EQ(name.size() + 1, 255u);
           f.expectNew(name + "o");
           f.expectEntries({name + "o"});
         }},
    {.name = "FullDisk",
     .arrange =
         [](const Folder& f) {
           f.file("p.txt", 0644);
           return std::string("p.txt");
         },
     .fileSizeLimit = 10,
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           f.expectOld("p.txt");
           f.expectEntries({"p.txt"});
         }},
    {.name = "ReadOnlyFileSystem",
     .saver = Saver::Root,
     .arrange =
         [](const Folder& f) {
           f.folder("ro", 0777);
           f.file("ro/p.txt", 0666);
           return std::string("ro/p.txt");
         },
     .readOnlyMount = "ro",
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           f.expectOld("ro/p.txt");
           f.expectEntries({"p.txt"}, "ro");
         }},
    {.name = "FolderAsTheTarget",
     .arrange =
         [](const Folder& f) {
           f.folder("dir", 0777);
           return std::string("dir");
         },
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           EXPECT_TRUE(S_ISDIR(f.status("dir").st_mode));
           f.expectEntries({}, "dir");
           f.expectEntries({"dir"});
         }},
    {.name = "PdfOverAReadOnlyFile",
     .kind = Kind::Pdf,
     .arrange =
         [](const Folder& f) {
           f.file("t.pdf", 0444);
           return std::string("t.pdf");
         },
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           f.expectOld("t.pdf");
           f.expectEntries({"t.pdf"});
         }},
    {.name = "PdfOverAHardLink",
     .kind = Kind::Pdf,
     .arrange =
         [](const Folder& f) {
           f.file("t.pdf", 0644);
           EXPECT_EQ(link(f.path("t.pdf").c_str(), f.path("u.pdf").c_str()), 0);
           return std::string("t.pdf");
         },
     .afterwards =
         [](const Folder& f) {
           f.expectNew("t.pdf");
           f.expectNew("u.pdf");
           EXPECT_EQ(f.status("t.pdf").st_ino, f.status("u.pdf").st_ino);
         }},
    {.name = "PdfOnAFullDisk",
     .kind = Kind::Pdf,
     .arrange =
         [](const Folder& f) {
           f.file("t.pdf", 0644);
           return std::string("t.pdf");
         },
     .fileSizeLimit = 200,
     .sees = Sees::TheMessage,
     .afterwards =
         [](const Folder& f) {
           f.expectOld("t.pdf");
           f.expectEntries({"t.pdf"});
         }},
};

class SaveFile : public ::testing::TestWithParam<SaveCase> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "sets up files of other users: run as root, as CI does";
    Account a = nobody();
    ASSERT_EQ(chown(files.dir().c_str(), a.uid, a.gid), 0);  // nobody's own folder
  }

  TempFolder files;
};

bool save(Kind kind, const std::string& target) {
  return kind == Kind::Program ? writeProgramText(target, newText)
                               : writeTreePdf(target, tree(), Point{0, 0});
}

TEST_P(SaveFile, LeavesWhatTheCaseSays) {
  const SaveCase& c = GetParam();
  Folder folder{files, c.kind};
  std::string target = folder.path(c.arrange(folder));
  ASSERT_FALSE(HasFailure()) << "could not prepare the case";
  std::optional<bool> saved = inChild([&] {
    if (c.readOnlyMount && !mountReadOnly(folder.path(c.readOnlyMount))) giveUp();
    if (c.saver == Saver::Nobody && !becomeNobody()) giveUp();
    if (!c.fileSizeLimit) return save(c.kind, target);
    FileSizeLimit fullDisk(*c.fileSizeLimit);
    return save(c.kind, target);
  });
  ASSERT_TRUE(saved) << "the saving child did not get to save";
  EXPECT_EQ(*saved ? Sees::Nothing : Sees::TheMessage, c.sees)
      << (*saved ? "saved" : "refused with the message");
  c.afterwards(folder);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFile, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvi::testing
