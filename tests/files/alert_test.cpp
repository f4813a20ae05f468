/*
 * Tests alert twice. A fake person records the dialog so its kind, text, modality, parent and
 * buttons can be checked. Timed callbacks answer the toolkit's own modal run, by OK and by closing
 * the window.
 */
#include "tests/support/fake_person.h"
#include "gui_fixture.h"
#include "ui/dialogs.h"

namespace korvi::test {
namespace {

using AlertTest = GuiTest;

TEST_F(AlertTest, IsAModalInformationBoxWithOneOkButtonAndNoParent) {
  FakePerson person({respond(GTK_RESPONSE_OK)});
  // The text holds printf and escape characters and is compared byte for byte below, so it must
  // come back unformatted.
  alert("Olá, 100% %s \\n", person.driver());
  ASSERT_EQ(person.seen().size(), 1u);
  const SeenDialog& box = person.seen()[0];
  EXPECT_TRUE(box.isMessage);
  EXPECT_EQ(box.message, "Olá, 100% %s \\n");
  EXPECT_EQ(box.messageType, GTK_MESSAGE_INFO);
  EXPECT_TRUE(box.modal);
  EXPECT_EQ(box.transientFor, nullptr);
  ASSERT_EQ(box.buttons.size(), 1u);
  EXPECT_EQ(box.buttons[0].second, GTK_RESPONSE_OK);
}

// With the toolkit's own modal run, answered from the main loop as a person
// would: pressing OK, or closing the window.
gboolean pressOk(gpointer) {
  // Answers every open message dialog with OK. Returning FALSE removes the timeout, so it fires
  // once.
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_MESSAGE_DIALOG(w->data)) gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
  g_list_free(windows);
  return FALSE;
}

gboolean closeWindow(gpointer) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    if (!GTK_IS_MESSAGE_DIALOG(w->data)) continue;
    // A delete event on the dialog's window acts as the close button. The window is referenced
    // because gdk_event_free drops a reference to it.
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(w->data))));
    event->any.send_event = TRUE;
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_list_free(windows);
  return FALSE;
}

TEST_F(AlertTest, ReturnsWhenThePersonAnswers) {
  // Each answer is queued 50 ms ahead, and then alert blocks in its modal loop until the callback
  // answers.
  for (GSourceFunc answer : {pressOk, closeWindow}) {
    g_timeout_add(50, answer, nullptr);
    alert("Não foi possível ler arquivo");
  }
  // gtk_window_list_toplevels lists hidden windows too, so each dialog must have been destroyed.
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) EXPECT_FALSE(GTK_IS_MESSAGE_DIALOG(w->data));
  g_list_free(windows);
}

}  // namespace
}  // namespace korvi::test
