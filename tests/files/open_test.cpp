/*
 * Drives abreArquivo with a FakePerson that answers its dialogs in order and records each dialog
 * shown. The tests check the chooser it opens, how the chosen file's bytes reach the buffer, and
 * that failures and non-file answers leave the buffer alone. Each test writes its files into the
 * fixture's folder before the call, and each FakePerson serves exactly one abreArquivo call, since
 * its answers are used up in order. The last test replaces the driver's run so the path is set in
 * the real GTK chooser instead of coming from a fake answer.
 */
#include <glib/gstdio.h>

#include "tests/support/fake_person.h"
#include "gui_fixture.h"
#include "ui/dialogs.h"
#include "unprivileged.h"

namespace korvi::test {
namespace {

using OpenTest = GuiTest;

// Labels and responses in the order the dialog must add them; the whole vector is compared with
// the seen dialog's buttons, so order matters.
const std::vector<std::pair<std::string, gint>> openButtons = {{"Cancela", GTK_RESPONSE_CANCEL},
                                                               {"Abre", GTK_RESPONSE_ACCEPT}};

TEST_F(OpenTest, ShowsTheOpenDialogOverTheMainWindow) {
  writeBytes("p.txt", "1");
  FakePerson person({accept(path("p.txt"))});
  abreArquivo(mainWindow, buffer, person.driver());
  ASSERT_EQ(person.seen().size(), 1u);
  const SeenDialog& d = person.seen()[0];
  EXPECT_EQ(d.title, "Abrir arquivo");
  EXPECT_TRUE(d.isFileChooser);
  EXPECT_EQ(d.action, GTK_FILE_CHOOSER_ACTION_OPEN);
  EXPECT_EQ(d.buttons, openButtons);
  EXPECT_EQ(d.transientFor, mainWindow);
  EXPECT_TRUE(d.visible);
}

// One decoding case: name labels the instance through PrintTo and the name generator below, bytes
// go into the file, and text is what the buffer must hold afterwards.
struct Decoding {
  const char* name;
  std::string bytes;
  std::string text;
};

// Prints only the name, so a failing case is reported by its label instead of its raw bytes.
void PrintTo(const Decoding& d, std::ostream* os) { *os << d.name; }

class OpenDecodes : public GuiTest, public ::testing::WithParamInterface<Decoding> {};

TEST_P(OpenDecodes, ReplacesTheBufferWithTheDecodedText) {
  // Set first so that the Empty case shows the buffer really was replaced, not left untouched.
  setBufferText("old text");
  writeBytes("p.txt", GetParam().bytes);
  FakePerson person({accept(path("p.txt"))});
  abreArquivo(mainWindow, buffer, person.driver());
  EXPECT_EQ(bufferText(), GetParam().text);
  EXPECT_TRUE(person.messages().empty());
}

// What each undecodable byte becomes. The cases expect one per bad byte, so the cut sequence
// "\xE2\x82" gives two and the three-byte encoded surrogate gives three.
const std::string fffd = "\xEF\xBF\xBD";

// Line ends, a leading byte-order mark and valid multibyte text pass through unchanged; a NUL byte
// is replaced like any invalid byte.
INSTANTIATE_TEST_SUITE_P(
    Bytes, OpenDecodes,
    ::testing::Values(
        Decoding{"InvalidByte", "abc\xFF", "abc" + fffd},
        Decoding{"Empty", "", ""},
        Decoding{"Unicode", "\xCE\xBBx.x \xE2\x86\x92 \xF0\x9D\x94\xB8", "\xCE\xBBx.x \xE2\x86\x92 \xF0\x9D\x94\xB8"},
        Decoding{"LineEndsKept", "1\r\n2\n", "1\r\n2\n"},
        Decoding{"ByteOrderMarkKept", "\xEF\xBB\xBF" "1", "\xEF\xBB\xBF" "1"},
        Decoding{"EachBadByteOfACutSequence", "\xE2\x82" "a", fffd + fffd + "a"},
        Decoding{"EncodedSurrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        Decoding{"NulByte", std::string("a\0b", 3), "a" + fffd + "b"}),
    [](const auto& info) { return info.param.name; });


class OpenFails : public GuiTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenFails, ShowsTheMessageAndKeepsTheBuffer) {
  std::string file = path("p.txt");
  std::string kind = GetParam();
  if (kind == "Directory") {
    ASSERT_EQ(g_mkdir(file.c_str(), 0700), 0);
  } else if (kind == "NoPermission") {
    writeBytes("p.txt", "1");
    ASSERT_EQ(g_chmod(file.c_str(), 0), 0);
  }  // "Missing": deleted after it was chosen, never created here
  auto check = [&] {
    setBufferText("keep me");
    // Two answers: the first accepts the file and the second dismisses the error box, so seen()
    // must hold exactly those two dialogs.
    FakePerson person({accept(file), respond(GTK_RESPONSE_OK)});
    abreArquivo(mainWindow, buffer, person.driver());
    EXPECT_EQ(bufferText(), "keep me");
    ASSERT_EQ(person.seen().size(), 2u);
    const SeenDialog& box = person.seen()[1];
    EXPECT_TRUE(box.isMessage);
    EXPECT_EQ(box.message, "Não foi possível ler arquivo");
    EXPECT_EQ(box.fileChoosersShown, 1) << "the file dialog stays on the screen behind the message";
  };
  if (kind == "NoPermission")
    expectAsNobody(files.dir(), check);  // root reads any file
  else
    check();
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFails, ::testing::Values("Missing", "Directory", "NoPermission"));

// Cancel, closing the window, accepting without a file, and cancel with a filename set must each
// leave the buffer as it was; the last shows that the response decides, not whether a path is
// present.
TEST_F(OpenTest, AnswersOtherThanAFileChangeNothing) {
  writeBytes("p.txt", "new");
  for (Answer a : {respond(GTK_RESPONSE_CANCEL), respond(GTK_RESPONSE_DELETE_EVENT),
                   acceptWithoutFile(), Answer{GTK_RESPONSE_CANCEL, path("p.txt")}}) {
    setBufferText("keep me");
    FakePerson person({a});
    abreArquivo(mainWindow, buffer, person.driver());
    EXPECT_EQ(bufferText(), "keep me") << a.response;
    EXPECT_TRUE(person.messages().empty());
  }
}

// The file picked in the real chooser is the one read.
TEST_F(OpenTest, ReadsTheFileSelectedInTheChooser) {
  writeBytes("picked.txt", "\\x.x");
  std::string file = path("picked.txt");
  DialogDriver driver = toolkitDialogs();
  // Only run is replaced, so the toolkit still builds the real dialog.
  driver.run = [&](GtkDialog* d) {
    gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(d), file.c_str());
    // The chooser may apply the filename later, so this polls up to 1000 times, 1 ms apart (about
    // a second), until it reports the path; after that it sends accept regardless.
    for (int i = 0; i < 1000 && chooserFilename(GTK_FILE_CHOOSER(d)) != file; ++i) {
      settle();
      g_usleep(1000);
    }
    return GTK_RESPONSE_ACCEPT;
  };
  abreArquivo(mainWindow, buffer, driver);
  EXPECT_EQ(bufferText(), "\\x.x");
}

}  // namespace
}  // namespace korvi::test
