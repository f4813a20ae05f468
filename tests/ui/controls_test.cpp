// The pane toggles and the About item.
#include <string>

#include "window_fixture.h"

namespace korvi::test {
namespace {

using ControlsTest = WindowTest;

// Hiding the tree hides its pane, the canvas, the mouse help label and the PDF button. Showing
// them again must keep the zoom and the same expose handler id, with no refit and no new
// connection.
TEST_F(ControlsTest, TreeToggleHidesAndShowsTheTreePane) {
  loadSeq("(\\x. x) 1");
  sim->zoomRef = 1.5;
  gulong handler = sim->exposeHandlerRef.id;
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w().showTreeToggle), FALSE);
  settle();
  for (GtkWidget* hidden : {w().treePane, w().canvas, w().mouseHelpLabel, w().exportPdfButton})
    EXPECT_FALSE(gtk_widget_get_visible(hidden));
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w().showTreeToggle), TRUE);
  settle();
  for (GtkWidget* shown : {w().treePane, w().canvas, w().wheelHelpLabel, w().exportPdfButton})
    EXPECT_TRUE(gtk_widget_get_visible(shown));
  EXPECT_EQ(sim->zoomRef, 1.5);
  EXPECT_EQ(sim->exposeHandlerRef.id, handler);
}

// Comparing the x of the two allocations checks that the grammar pane sits to the left of the
// inner paned.
TEST_F(ControlsTest, BnfToggleShowsTheGrammarAtTheLeft) {
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w().showBnfToggle), TRUE);
  settle();
  EXPECT_TRUE(gtk_widget_get_visible(w().syntaxPane));
  EXPECT_TRUE(gtk_widget_get_mapped(w().syntaxView));
  GtkAllocation syntax;
  GtkAllocation inner;
  gtk_widget_get_allocation(w().syntaxPane, &syntax);
  gtk_widget_get_allocation(w().innerPaned, &inner);
  EXPECT_LT(syntax.x, inner.x);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w().showBnfToggle), FALSE);
  settle();
  EXPECT_FALSE(gtk_widget_get_visible(w().syntaxPane));
  EXPECT_FALSE(gtk_widget_get_visible(w().syntaxView));
}

// Answers the first message box it finds, noting its text and parent.
struct MessageBoxSeen {
  std::string text;
  bool modal = false;
  // Starts true, so a false after the run means a box was found without a transient parent.
  bool hasParent = true;
  // Number of message boxes answered.
  int found = 0;
};

// Timeout callback. On each tick it walks the toplevels, reads the text property of each message
// dialog and answers it with OK, freeing the copy g_object_get returned. It returns TRUE, which
// keeps the timeout, until a box has been seen.
gboolean answerMessageBox(gpointer data) {
  auto& seen = *static_cast<MessageBoxSeen*>(data);
  GList* windows = gtk_window_list_toplevels();
  for (GList* l = windows; l; l = l->next) {
    if (!GTK_IS_MESSAGE_DIALOG(l->data)) continue;
    gchar* text = nullptr;
    g_object_get(l->data, "text", &text, nullptr);
    seen.text = text;
    g_free(text);
    seen.modal = gtk_window_get_modal(GTK_WINDOW(l->data));
    seen.hasParent = gtk_window_get_transient_for(GTK_WINDOW(l->data)) != nullptr;
    ++seen.found;
    gtk_dialog_response(GTK_DIALOG(l->data), GTK_RESPONSE_OK);
  }
  g_list_free(windows);
  return seen.found == 0;  // try again until the box is up
}

// The About box's text, its title line first.
const char* const aboutLines =
    "Simulador Linguagem Funcional - Untyped Korvi\n"
    "\n"
    "Korvi é uma pequena linguagem funcional não tipada: o cálculo lambda com\n"
    "inteiros de tamanho arbitrário, operadores, condicionais, let e letrec.\n"
    "\n"
    "Escreva ou abra um programa, carregue-o com a estratégia sequencial ou\n"
    "paralela e percorra as reduções passo a passo, para a frente e para trás,\n"
    "vendo cada termo como texto e como árvore.";

TEST_F(ControlsTest, AboutShowsTheAboutTextAndChangesNothing) {
  loadSeq("(\\x. x) 1");
  std::string before = executionText();
  MessageBoxSeen seen;
  // The poll is armed before the click so it runs every 20 ms while the box is up.
  g_timeout_add(20, answerMessageBox, &seen);
  g_signal_emit_by_name(w().aboutToolButton, "clicked");
  settle();
  EXPECT_EQ(seen.found, 1);
  EXPECT_EQ(seen.text, aboutLines);
  EXPECT_TRUE(seen.modal);
  EXPECT_FALSE(seen.hasParent);
  // The box must leave the loaded program and its step counter as they were.
  EXPECT_EQ(executionText(), before);
  EXPECT_EQ(stepText(), "Passo 0/2000");
}

}  // namespace
}  // namespace korvi::test
