// Saving over what a user may really choose in the save dialogs, with real
// files: each case prepares a fresh folder as root, saves in a child process
// as root or as nobody, and then looks at what the file system holds. The
// save functions are called directly: the dialogs only turn a failed save
// into "Não foi possível escrever no arquivo", which their own tests check.
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_size_limit.h"
#include "tests/support/pdf_probe.h"
#include "render/layout.h"
#include "temp_folder.h"
#include "tests/support/shorthand.h"
#include "ui/program_file.h"
#include "ui/save_file.h"
#include "ui/tree_pdf.h"
#include "unprivileged.h"

namespace korvi::test {
namespace {

using namespace korvi::shorthand;

enum class Saver { Root, Nobody };
enum class Kind { Program, Pdf };
enum class Sees { Nothing, TheMessage };

const std::string oldText = "old program, longer than the new one\n";
const std::string newText = "(\\x. + x 1) 41\n";

Term tree() { return app(lam("x", bin(OPCode::Plus, v("x"), n(1))), n(41)); }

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
  void hardLink(const std::string& name, const std::string& other) const {
    file(name, 0644);
    ASSERT_EQ(link(path(name).c_str(), path(other).c_str()), 0);
  }
  void nullDevice(const std::string& name) const {
    ASSERT_EQ(mknod(path(name).c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }

  struct stat status(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(lstat(path(name).c_str(), &st), 0) << name;
    return st;
  }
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
  void expectSameFile(const std::string& name, const std::string& other) const {
    expectNew(other);
    EXPECT_EQ(status(name).st_ino, status(other).st_ino);
    EXPECT_EQ(status(name).st_nlink, 2u);
  }
  void expectNullDevice(const std::string& name) const {
    struct stat st = status(name);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_rdev, makedev(1, 3));
  }
};

struct SaveCase {
  const char* name;
  Kind kind = Kind::Program;
  Saver saver = Saver::Nobody;
  std::string target;
  // Prepares the folder, as root; the folder itself is nobody's.
  std::function<void(const Folder&)> arrange = [](const Folder&) {};
  // Only in the saving child: a file-size limit around the write, as a full
  // disk; a subfolder mounted read-only.
  std::optional<rlim_t> fileSizeLimit = std::nullopt;
  const char* readOnlyMount = nullptr;
  // Where the tree is drawn on the page; one cairo cannot translate by
  // makes the drawing fail.
  Point offset{0, 0};
  Sees sees = Sees::Nothing;
  // Afterwards the target holds what was saved, or else what it held
  // before; its folder holds `entries` and nothing else; a file of nobody's
  // has `mode`; `also` holds what more the case checks.
  std::vector<std::string> entries;
  std::optional<mode_t> mode = std::nullopt;
  std::function<void(const Folder&)> also = [](const Folder&) {};
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string utf8Name255() {  // 127 times 'ç' and an 'o'
  std::string name;
  for (int i = 0; i < 127; ++i) name += "\xC3\xA7";
  return name + "o";
}

const std::string name248 = std::string(244, 'p') + ".txt";

const SaveCase cases[] = {
    {.name = "NewFile", .target = "p.txt", .entries = {"p.txt"}, .mode = newFileMode()},
    {.name = "ExistingWritableFile",
     .target = "p.txt",
     .arrange = [](const Folder& f) { f.file("p.txt", 0640); },
     .entries = {"p.txt"},
     .mode = 0640},
    {.name = "ReadOnlyFileInWritableFolder",
     .target = "p.txt",
     .arrange = [](const Folder& f) { f.file("p.txt", 0444); },
     .sees = Sees::TheMessage,
     .entries = {"p.txt"},
     .mode = 0444},
    {.name = "WritableFileInReadOnlyFolder",
     .target = "ro/p.txt",
     .arrange =
         [](const Folder& f) {
           f.folder("ro", 0755);  // root's
           f.file("ro/p.txt", 0644);
         },
     .entries = {"p.txt"},
     .mode = 0644},
    {.name = "FileWithASecondHardLink",
     .target = "p.txt",
     .arrange = [](const Folder& f) { f.hardLink("p.txt", "q.txt"); },
     .entries = {"p.txt", "q.txt"},
     .also = [](const Folder& f) { f.expectSameFile("p.txt", "q.txt"); }},
    {.name = "FileOfAnotherUserSavedAsRoot",
     .saver = Saver::Root,
     .target = "p.txt",
     .arrange = [](const Folder& f) { f.file("p.txt", 0640); },
     .entries = {"p.txt"},
     .mode = 0640},
    {.name = "DanglingSymbolicLink",
     .target = "link.txt",
     .arrange =
         [](const Folder& f) {
           ASSERT_EQ(symlink("target.txt", f.path("link.txt").c_str()), 0);
         },
     .entries = {"link.txt", "target.txt"},
     .also =
         [](const Folder& f) {
           f.expectNew("target.txt");
           EXPECT_TRUE(S_ISLNK(f.status("link.txt").st_mode));
         }},
    {.name = "DeviceNode",
     .target = "null",
     .arrange = [](const Folder& f) { f.nullDevice("null"); },
     .sees = Sees::TheMessage,
     .entries = {"null"},
     .also = [](const Folder& f) { f.expectNullDevice("null"); }},
    {.name = "DeviceNodeSavedAsRoot",
     .saver = Saver::Root,
     .target = "null",
     .arrange = [](const Folder& f) { f.nullDevice("null"); },
     .sees = Sees::TheMessage,
     .entries = {"null"},
     .also = [](const Folder& f) { f.expectNullDevice("null"); }},
    {.name = "NewFileNamedIn248Bytes", .target = name248, .entries = {name248}},
    {.name = "FileNamedIn255BytesOfUtf8",
     .target = utf8Name255(),
     .arrange = [](const Folder& f) { f.file(utf8Name255(), 0644); },
     .entries = {utf8Name255()}},
    {.name = "FullDisk",
     .target = "p.txt",
     .arrange = [](const Folder& f) { f.file("p.txt", 0644); },
     .fileSizeLimit = 10,
     .sees = Sees::TheMessage,
     .entries = {"p.txt"}},
    {.name = "NewFileOnAFullDisk",
     .target = "p.txt",
     .fileSizeLimit = 10,
     .sees = Sees::TheMessage,
     .entries = {}},
    {.name = "DanglingSymbolicLinkOnAFullDisk",
     .target = "link.txt",
     .arrange =
         [](const Folder& f) {
           ASSERT_EQ(symlink("target.txt", f.path("link.txt").c_str()), 0);
         },
     .fileSizeLimit = 10,
     .sees = Sees::TheMessage,
     .entries = {"link.txt"},
     .also = [](const Folder& f) { EXPECT_TRUE(S_ISLNK(f.status("link.txt").st_mode)); }},
    {.name = "ReadOnlyFileSystem",
     .saver = Saver::Root,
     .target = "ro/p.txt",
     .arrange =
         [](const Folder& f) {
           f.folder("ro", 0777);
           f.file("ro/p.txt", 0666);
         },
     .readOnlyMount = "ro",
     .sees = Sees::TheMessage,
     .entries = {"p.txt"}},
    {.name = "FolderAsTheTarget",
     .target = "dir",
     .arrange = [](const Folder& f) { f.folder("dir", 0777); },
     .sees = Sees::TheMessage,
     .entries = {"dir"},
     .also =
         [](const Folder& f) {
           EXPECT_TRUE(S_ISDIR(f.status("dir").st_mode));
           EXPECT_TRUE(f.files.entries("dir").empty());
         }},
    {.name = "PdfOverAReadOnlyFile",
     .kind = Kind::Pdf,
     .target = "t.pdf",
     .arrange = [](const Folder& f) { f.file("t.pdf", 0444); },
     .sees = Sees::TheMessage,
     .entries = {"t.pdf"},
     .mode = 0444},
    {.name = "PdfOverAHardLink",
     .kind = Kind::Pdf,
     .target = "t.pdf",
     .arrange = [](const Folder& f) { f.hardLink("t.pdf", "u.pdf"); },
     .entries = {"t.pdf", "u.pdf"},
     .also = [](const Folder& f) { f.expectSameFile("t.pdf", "u.pdf"); }},
    {.name = "PdfOnAFullDisk",
     .kind = Kind::Pdf,
     .target = "t.pdf",
     .arrange = [](const Folder& f) { f.file("t.pdf", 0644); },
     .fileSizeLimit = 200,
     .sees = Sees::TheMessage,
     .entries = {"t.pdf"}},
    {.name = "PdfToANewNameOnAFullDisk",
     .kind = Kind::Pdf,
     .target = "t.pdf",
     .fileSizeLimit = 200,
     .sees = Sees::TheMessage,
     .entries = {}},
    {.name = "PdfToANewNameWhoseDrawingFails",
     .kind = Kind::Pdf,
     .target = "t.pdf",
     .offset = {std::numeric_limits<double>::infinity(), 0},
     .sees = Sees::TheMessage,
     .entries = {}},
    {.name = "PdfOverAFileWhoseDrawingFails",
     .kind = Kind::Pdf,
     .target = "t.pdf",
     .arrange = [](const Folder& f) { f.file("t.pdf", 0644); },
     .offset = {std::numeric_limits<double>::infinity(), 0},
     .sees = Sees::TheMessage,
     .entries = {"t.pdf"}},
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

bool save(const SaveCase& c, const std::string& target) {
  return c.kind == Kind::Program ? writeProgramText(target, newText)
                                 : writeTreePdf(target, tree(), c.offset);
}

TEST_P(SaveFile, LeavesWhatTheCaseSays) {
  const SaveCase& c = GetParam();
  Folder folder{files, c.kind};
  c.arrange(folder);
  ASSERT_FALSE(HasFailure()) << "could not prepare the case";
  std::string target = folder.path(c.target);
  std::string before = files.readBytes(c.target);
  std::optional<bool> saved = inChild([&] {
    if (c.readOnlyMount && !mountReadOnly(folder.path(c.readOnlyMount))) giveUp();
    if (c.saver == Saver::Nobody && !becomeNobody()) giveUp();
    if (!c.fileSizeLimit) return save(c, target);
    FileSizeLimit fullDisk(*c.fileSizeLimit);
    return save(c, target);
  });
  ASSERT_TRUE(saved) << "the saving child did not get to save";
  EXPECT_EQ(*saved ? Sees::Nothing : Sees::TheMessage, c.sees)
      << (*saved ? "saved" : "refused with the message");
  if (*saved)
    folder.expectNew(c.target);
  else
    EXPECT_EQ(files.readBytes(c.target), before) << "left as it was";
  std::string targetFolder = c.target.substr(0, c.target.rfind('/') + 1);
  EXPECT_EQ(files.entries(targetFolder), c.entries) << "nothing else is left behind";
  if (c.mode) {
    struct stat st = folder.status(c.target);
    EXPECT_EQ(st.st_mode & 07777, *c.mode);
    EXPECT_EQ(st.st_uid, nobody().uid) << "the owner is kept";
    EXPECT_EQ(st.st_gid, nobody().gid);
  }
  c.also(folder);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFile, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new name that another program fills while the save is under way, with a
// file of its own renamed over it: the failed save removes only what it
// created, so the other program's file stays.
TEST(SaveFileRace, FailedSaveKeepsAFileRenamedOverItsName) {
  TempFolder files;
  std::string target = files.path("p.txt");
  bool saved = saveFile(target, [&](GOutputStream* out) {
    g_output_stream_write_all(out, "partial", 7, nullptr, nullptr, nullptr);
    files.writeBytes("other.txt", oldText);
    EXPECT_EQ(rename(files.path("other.txt").c_str(), target.c_str()), 0);
    return false;
  });
  EXPECT_FALSE(saved);
  EXPECT_EQ(files.entries(), std::vector<std::string>{"p.txt"});
  EXPECT_EQ(files.readBytes("p.txt"), oldText);
}

}  // namespace
}  // namespace korvi::test
