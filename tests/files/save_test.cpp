/*
 * Tests salvaArquivo with a FakePerson answering the save chooser. It checks the dialog shown,
 * that the buffer's UTF-8 is written byte for byte and reads back through abreArquivo, that an
 * existing file keeps its mode, and that a symbolic link still points at the rewritten file. Bad
 * paths, a cut-off write and non-file answers must show the message or write nothing, keeping both
 * the buffer and any old file. The read-only folder case runs its check as nobody through
 * expectAsNobody.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <glib/gstdio.h>

#include "tests/support/fake_person.h"
#include "file_size_limit.h"
#include "gui_fixture.h"
#include "ui/dialogs.h"
#include "unprivileged.h"

namespace korvi::test {
namespace {

using SaveTest = GuiTest;

// Mixes ASCII, backslashes, newlines and multibyte UTF-8 bytes, so any re-encoding or line-end
// change would break the round trip.
const std::string program = "letrec f = \\n. if n then n * f (- n 1) else 1 in f 5\n"
                            "-- \xCE\xBB \xE2\x86\x92 \xC3\xA7\xC3\xA3o\n";

TEST_F(SaveTest, ShowsTheSaveDialogWithOverwriteConfirmation) {
  FakePerson person({respond(GTK_RESPONSE_CANCEL)});
  salvaArquivo(mainWindow, buffer, person.driver());
  ASSERT_EQ(person.seen().size(), 1u);
  const SeenDialog& d = person.seen()[0];
  expectSaveChooser(d, "Salvar arquivo", mainWindow);
}

TEST_F(SaveTest, WritesUtf8ThatOpensAgainAsTheSameText) {
  setBufferText(program);
  FakePerson save({accept(path("p.txt"))});
  salvaArquivo(mainWindow, buffer, save.driver());
  EXPECT_EQ(readBytes("p.txt"), program);
  // Cleared so the text seen after reopening can only have come from the file.
  setBufferText("");
  FakePerson open({accept(path("p.txt"))});
  abreArquivo(mainWindow, buffer, open.driver());
  EXPECT_EQ(bufferText(), program);
  EXPECT_TRUE(save.messages().empty());
}

TEST_F(SaveTest, ReplacesAnExistingFileKeepingItsPermissions) {
  // The old contents are longer than the new, so a write that did not truncate would leave a tail
  // and fail the equality.
  writeBytes("p.txt", "a much longer old program than the new one");
  ASSERT_EQ(g_chmod(path("p.txt").c_str(), 0640), 0);
  setBufferText("1");
  FakePerson person({accept(path("p.txt"))});
  salvaArquivo(mainWindow, buffer, person.driver());
  EXPECT_EQ(readBytes("p.txt"), "1");
  GStatBuf st;
  ASSERT_EQ(g_stat(path("p.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // Only p.txt remains, so the replacement left no temporary file behind.
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"p.txt"});
}

TEST_F(SaveTest, SavingThroughALinkWritesTheLinkedFile) {
  writeBytes("real.txt", "old");
  ASSERT_EQ(symlink(path("real.txt").c_str(), path("link.txt").c_str()), 0);
  setBufferText("new");
  FakePerson person({accept(path("link.txt"))});
  salvaArquivo(mainWindow, buffer, person.driver());
  // The text lands in the link's target, and the link is still a link rather than a plain file put
  // in its place.
  EXPECT_EQ(readBytes("real.txt"), "new");
  EXPECT_TRUE(g_file_test(path("link.txt").c_str(), G_FILE_TEST_IS_SYMLINK));
}

class SaveFails : public GuiTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveFails, ShowsTheMessageAndKeepsTheBuffer) {
  std::string kind = GetParam();
  std::string file;
  // Each kind makes the target's parent unusable in a different way: missing, a regular file, the
  // target itself a folder, or a folder without write permission.
  if (kind == "MissingFolder") {
    file = path("no/such/folder/p.txt");
  } else if (kind == "FolderIsAFile") {
    writeBytes("plain", "x");
    file = path("plain/p.txt");
  } else if (kind == "TargetIsAFolder") {
    ASSERT_EQ(g_mkdir(path("dir").c_str(), 0700), 0);
    file = path("dir");
  } else {  // "ReadOnlyFolder": one that nobody may enter but not write
    // Mode 0555 allows entering and listing but not creating files, which only holds when the
    // check runs as nobody.
    ASSERT_EQ(g_mkdir(path("ro").c_str(), 0555), 0);
    file = path("ro/p.txt");
  }
  auto check = [&] {
    setBufferText(program);
    // Two answers: the accepted path, then OK to dismiss the error box, so exactly two dialogs
    // must be seen.
    FakePerson person({accept(file), respond(GTK_RESPONSE_OK)});
    salvaArquivo(mainWindow, buffer, person.driver());
    EXPECT_EQ(bufferText(), program);
    ASSERT_EQ(person.seen().size(), 2u);
    EXPECT_EQ(person.seen()[1].message, "Não foi possível escrever no arquivo");
    EXPECT_EQ(person.seen()[1].fileChoosersShown, 1);
  };
  if (kind == "ReadOnlyFolder")
    expectAsNobody(files.dir(), check);  // root writes in any folder
  else
    check();
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFails,
                         ::testing::Values("MissingFolder", "FolderIsAFile", "TargetIsAFolder",
                                           "ReadOnlyFolder"));

// A write that fails part-way (a full disk, here a file size limit) must not
// cost the user the program already in the file.
TEST_F(SaveTest, FailedWriteLeavesTheOldFileWhole) {
  writeBytes("p.txt", "old");
  // 100000 bytes against a limit of 1000 makes the write fail partway through.
  setBufferText(std::string(100000, 'x'));
  FakePerson person({accept(path("p.txt")), respond(GTK_RESPONSE_OK)});
  LimitedWrite fullDisk(person, 1000);
  salvaArquivo(mainWindow, buffer, fullDisk.driver());
  EXPECT_EQ(person.messages(), std::vector<std::string>{"Não foi possível escrever no arquivo"});
  EXPECT_EQ(readBytes("p.txt"), "old");
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"p.txt"}) << "no temporary file is left";
}

TEST_F(SaveTest, AnswersOtherThanAFileWriteNothing) {
  setBufferText(program);
  for (Answer a : {respond(GTK_RESPONSE_CANCEL), respond(GTK_RESPONSE_DELETE_EVENT),
                   acceptWithoutFile(), Answer{GTK_RESPONSE_CANCEL, path("p.txt")}}) {
    FakePerson person({a});
    salvaArquivo(mainWindow, buffer, person.driver());
    EXPECT_TRUE(person.messages().empty());
  }
  EXPECT_TRUE(folderEntries().empty());
}

}  // namespace
}  // namespace korvi::test
