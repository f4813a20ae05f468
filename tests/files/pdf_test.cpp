/*
 * Tests exportTreePdf through a FakePerson driver, then inspects the written file with the pdf
 * probe helpers. It checks the save chooser shown, the page size against the layout's root box,
 * text and ink on the page, the pan offset, and what happens with no term, no file or a failing
 * write. PdfTest::exportWith builds the simulator state from an optional term and runs one export.
 * The overload that takes answers returns its FakePerson, so tests can read the dialogs and
 * messages it saw.
 */
#include "tests/support/fake_person.h"
#include "file_size_limit.h"
#include "gui_fixture.h"
#include "tests/support/pdf_probe.h"
#include "render/layout.h"
#include "ui/pdf_export.h"

namespace korvi::test {
namespace {

// The inner application puts the literal 12345 on the page, which the text check searches for.
Term sample() {
  return App(Lambda("x", BinOp(Op(OPCode::Plus), Var("x"), Num(1))),
             App(Lambda("y", Var("y")), Num(12345)));
}

class PdfTest : public GuiTest {
 protected:
  // Exports `term` (or no term) with the person's answers.
  FakePerson exportWith(std::deque<Answer> answers, std::optional<Term> term = sample(),
                        Point offset = {0, 0}) {
    // Built here and returned after the export, so the caller keeps the person's record of dialogs
    // and messages.
    FakePerson person(std::move(answers));
    exportWith(person.driver(), std::move(term), offset);
    return person;
  }

  void exportWith(const DialogDriver& driver, std::optional<Term> term = sample(),
                  Point offset = {0, 0}) {
    // Without a term the state comes from initialState, which the WithoutACurrentTerm test expects
    // to write nothing.
    SimulatorState state = term ? loadedState(std::move(*term), 0, 1) : initialState();
    exportTreePdf(mainWindow, state, offset, driver);
  }
};

TEST_F(PdfTest, AsksForTheFileInASaveDialogOverTheMainWindow) {
  FakePerson person = exportWith({respond(GTK_RESPONSE_CANCEL)});
  ASSERT_EQ(person.seen().size(), 1u);
  const SeenDialog& d = person.seen()[0];
  expectSaveChooser(d, "Salvar árvore como PDF", mainWindow);
  // Cancelling must not create any file in the folder.
  EXPECT_TRUE(folderEntries().empty());
}

TEST_F(PdfTest, PageIsTheRootBoxInPointsAndShowsTheTree) {
  FakePerson person = exportWith({accept(path("t.pdf"))});
  EXPECT_TRUE(person.messages().empty());
  // The page must match the layout's root bounding box to within 0.01 point.
  BBox box = bbox(sample());
  std::optional<PageSize> page = pageSize(path("t.pdf"));
  ASSERT_TRUE(page);
  EXPECT_NEAR(page->width, bbwidth(box), 0.01);
  EXPECT_NEAR(page->height, bbheight(box), 0.01);
  std::string text = pageText(path("t.pdf"));
  EXPECT_NE(text.find("12345"), std::string::npos) << text;
  std::optional<Ink> ink = pageInk(path("t.pdf"));
  ASSERT_TRUE(ink);
  // More than 100 inked pixels shows the tree was drawn, not just an empty page of the right size.
  EXPECT_GT(ink->pixels, 100);
}

// A tall tree: the writer must stay linear in the number of nodes (a chain
// of 50,000 abstractions took hours before the page was painted first).
TEST_F(PdfTest, ExportsATreeFiftyThousandLevelsDeep) {
  Term deep = Var("x");
  // Built bottom-up: each pass wraps the previous term in one more abstraction, giving 50,000
  // nested lambdas around x.
  for (int i = 0; i < 50000; ++i) deep = Lambda("x", deep);
  FakePerson person = exportWith({accept(path("deep.pdf"))}, deep);
  EXPECT_TRUE(person.messages().empty());
  std::optional<PageSize> page = pageSize(path("deep.pdf"));
  ASSERT_TRUE(page);
  EXPECT_NEAR(page->height, bbheight(bbox(deep)), 0.01);
}

TEST_F(PdfTest, PanOffsetShiftsTheTreeOnAPageOfTheSameSize) {
  exportWith({accept(path("still.pdf"))});
  exportWith({accept(path("moved.pdf"))}, sample(), Point{30, 20});
  std::optional<PageSize> still = pageSize(path("still.pdf"));
  std::optional<PageSize> moved = pageSize(path("moved.pdf"));
  ASSERT_TRUE(still && moved);
  EXPECT_DOUBLE_EQ(still->width, moved->width);
  EXPECT_DOUBLE_EQ(still->height, moved->height);
  std::optional<Ink> a = pageInk(path("still.pdf"));
  std::optional<Ink> b = pageInk(path("moved.pdf"));
  ASSERT_TRUE(a && b);
  // Ink shifts by the offset to within one unit: (30, 20) moves the left edge by 30 and the top by
  // 20 on a page of unchanged size.
  EXPECT_NEAR(b->left - a->left, 30, 1);
  EXPECT_NEAR(b->top - a->top, 20, 1);
  EXPECT_LT(b->pixels, a->pixels) << "the part pushed past the page's edge is cut off";
}

// The subject of the export is what was current when the button was pressed.
TEST_F(PdfTest, UsesTheOffsetTakenBeforeTheDialog) {
  exportWith({accept(path("before.pdf"))});
  Point offset{0, 0};
  SimulatorState state = loadedState(sample(), 0, 1);
  FakePerson person({accept(path("during.pdf"))});
  DialogDriver driver = person.driver();
  auto run = driver.run;
  // The wrapped run changes both the offset and the state while the dialog is up. The test expects
  // the export to draw the values it had before, so during.pdf must match before.pdf in left edge
  // and pixel count.
  driver.run = [&](GtkDialog* d) {
    offset = {30, 20};
    state = loadedState(Num(7), 0, 1);
    return run(d);
  };
  exportTreePdf(mainWindow, state, offset, driver);
  std::optional<Ink> before = pageInk(path("before.pdf"));
  std::optional<Ink> during = pageInk(path("during.pdf"));
  ASSERT_TRUE(before && during);
  EXPECT_EQ(before->left, during->left);
  EXPECT_EQ(before->pixels, during->pixels);
}

TEST_F(PdfTest, WithoutACurrentTermWritesNothingAndSaysNothing) {
  // Even with a path accepted, no file appears and no message is shown.
  FakePerson person = exportWith({accept(path("t.pdf"))}, std::nullopt);
  EXPECT_TRUE(person.messages().empty());
  EXPECT_TRUE(folderEntries().empty());
}

TEST_F(PdfTest, AnswersOtherThanAFileWriteNothing) {
  for (Answer a : {respond(GTK_RESPONSE_CANCEL), respond(GTK_RESPONSE_DELETE_EVENT),
                   acceptWithoutFile(), Answer{GTK_RESPONSE_CANCEL, path("t.pdf")}}) {
    FakePerson person = exportWith({a});
    EXPECT_TRUE(person.messages().empty());
  }
  EXPECT_TRUE(folderEntries().empty());
}

TEST_F(PdfTest, UnwritablePathShowsTheMessage) {
  // A path through missing folders, and path("") which names the folder itself plus a trailing
  // slash, must both be refused.
  for (std::string file : {path("no/such/folder/t.pdf"), path("")}) {
    FakePerson person = exportWith({accept(file), respond(GTK_RESPONSE_OK)});
    ASSERT_EQ(person.seen().size(), 2u) << file;
    EXPECT_EQ(person.seen()[1].message, "Não foi possível escrever no arquivo");
    EXPECT_EQ(person.seen()[1].fileChoosersShown, 1);
  }
  EXPECT_TRUE(folderEntries().empty());
}

TEST_F(PdfTest, FailedWriteLeavesTheOldFileWhole) {
  writeBytes("t.pdf", "old");
  FakePerson person({accept(path("t.pdf")), respond(GTK_RESPONSE_OK)});
  // LimitedWrite wraps the person's driver with a limit of 200, so the write is cut off as on a
  // full disk.
  LimitedWrite fullDisk(person, 200);
  exportWith(fullDisk.driver());
  EXPECT_EQ(person.messages(), std::vector<std::string>{"Não foi possível escrever no arquivo"});
  EXPECT_EQ(readBytes("t.pdf"), "old");
  // Only t.pdf remains, so the failed write leaves no other file beside it.
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"t.pdf"});
}

}  // namespace
}  // namespace korvi::test
