/*
 * Stands in for a person answering dialogs. driver() hands out two callbacks: one routes running a
 * dialog to run(), the other answers a file query with chosen_. Each call to run() records what
 * the dialog looked like in seen_, then takes the next queued answer, which also sets the file
 * that the file callback will return. The destructor fails the test if queued answers were never
 * used. expectSaveChooser checks one recorded save chooser against its expected title, buttons and
 * parent.
 */
#include "tests/support/fake_person.h"

#include <gtest/gtest.h>

namespace korvi::test {

namespace {

std::string stringProperty(gpointer object, const char* name) {
  gchar* value = nullptr;
  // g_object_get hands back a newly allocated copy that must be freed; a null value becomes the
  // empty string.
  g_object_get(object, name, &value, nullptr);
  std::string copy(value ? value : "");
  g_free(value);
  return copy;
}

// The buttons in the order they were added (the box's own list, since the
// toolkit walks end-packed children backwards).
std::vector<std::pair<std::string, gint>> buttonsOf(GtkDialog* dialog) {
  std::vector<std::pair<std::string, gint>> buttons;
  GtkBox* area = GTK_BOX(gtk_dialog_get_action_area(dialog));
  // The box's own child list is read, so the buttons appear in the order they were added, not the
  // order the toolkit walks them.
  for (GList* c = area->children; c; c = c->next) {
    GtkWidget* w = static_cast<GtkBoxChild*>(c->data)->widget;
    if (!GTK_IS_BUTTON(w)) continue;
    const gchar* label = gtk_button_get_label(GTK_BUTTON(w));
    buttons.emplace_back(label ? label : "", gtk_dialog_get_response_for_widget(dialog, w));
  }
  return buttons;
}

int visibleFileChoosers() {
  int n = 0;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) ++n;
  // Only the list is freed; the windows in it are not released here.
  g_list_free(windows);
  return n;
}

}  // namespace

// Any answer left in the queue means a dialog the test expected was never shown.
FakePerson::~FakePerson() { EXPECT_TRUE(answers_.empty()) << "dialogs expected but not shown"; }

DialogDriver FakePerson::driver() {
  return {[this](GtkDialog* d) { return run(d); },
          [this](GtkFileChooser*) { return chosen_; }};
}

std::vector<std::string> FakePerson::messages() const {
  std::vector<std::string> texts;
  for (const SeenDialog& d : seen_)
    if (d.isMessage) texts.push_back(d.message);
  return texts;
}

gint FakePerson::run(GtkDialog* dialog) {
  settle();
  SeenDialog s;
  GtkWindow* window = GTK_WINDOW(dialog);
  const gchar* title = gtk_window_get_title(window);
  s.title = title ? title : "";
  s.modal = gtk_window_get_modal(window);
  s.visible = gtk_widget_get_visible(GTK_WIDGET(dialog));
  s.transientFor = gtk_window_get_transient_for(window);
  s.buttons = buttonsOf(dialog);
  s.fileChoosersShown = visibleFileChoosers();
  if (GTK_IS_FILE_CHOOSER(dialog)) {
    s.isFileChooser = true;
    s.action = gtk_file_chooser_get_action(GTK_FILE_CHOOSER(dialog));
    s.overwriteConfirmation =
        gtk_file_chooser_get_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog));
  }
  if (GTK_IS_MESSAGE_DIALOG(dialog)) {
    s.isMessage = true;
    s.message = stringProperty(dialog, "text");
    g_object_get(dialog, "message-type", &s.messageType, nullptr);
  }
  seen_.push_back(s);
  // A dialog with no queued answer fails the test and is answered with cancel; it still stays
  // recorded in seen_.
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected dialog \"" << s.title << s.message << "\"";
    return GTK_RESPONSE_CANCEL;
  }
  Answer a = answers_.front();
  answers_.pop_front();
  // The file chosen in this answer is what the file callback returns after the dialog closes.
  chosen_ = a.file;
  return a.response;
}

void expectSaveChooser(const SeenDialog& d, const std::string& title, GtkWindow* parent) {
  EXPECT_EQ(d.title, title);
  EXPECT_EQ(d.action, GTK_FILE_CHOOSER_ACTION_SAVE);
  EXPECT_TRUE(d.overwriteConfirmation);
  // Both the labels and the order are compared exactly, in the order the buttons were added.
  std::vector<std::pair<std::string, gint>> buttons = {{"Cancela", GTK_RESPONSE_CANCEL},
                                                       {"Salva", GTK_RESPONSE_ACCEPT}};
  EXPECT_EQ(d.buttons, buttons);
  EXPECT_EQ(d.transientFor, parent);
  EXPECT_TRUE(d.visible);
}

}  // namespace korvi::test
