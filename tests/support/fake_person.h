// Stands in for the person at the keyboard: answers each dialog the code
// under test runs and notes what the dialog looked like at that moment.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include "tests/support/toolkit.h"
#include "ui/dialog_driver.h"

namespace korvi::test {

struct Answer {
  gint response = GTK_RESPONSE_ACCEPT;
  std::optional<std::string> file;  // what the chooser gives as chosen
};

inline Answer accept(std::string file) { return {GTK_RESPONSE_ACCEPT, std::move(file)}; }
inline Answer acceptWithoutFile() { return {GTK_RESPONSE_ACCEPT, std::nullopt}; }
inline Answer respond(gint response) { return {response, std::nullopt}; }

struct SeenDialog {
  std::string title;
  bool isFileChooser = false;
  GtkFileChooserAction action = GTK_FILE_CHOOSER_ACTION_OPEN;
  bool overwriteConfirmation = false;
  bool isMessage = false;
  std::string message;
  GtkMessageType messageType = GTK_MESSAGE_OTHER;
  bool modal = false;
  bool visible = false;
  GtkWindow* transientFor = nullptr;
  std::vector<std::pair<std::string, gint>> buttons;  // label and response, in order
  int fileChoosersShown = 0;                          // on the screen while it ran
};

class FakePerson {
 public:
  explicit FakePerson(std::deque<Answer> answers) : answers_(std::move(answers)) {}
  ~FakePerson();

  DialogDriver driver();
  const std::vector<SeenDialog>& seen() const { return seen_; }
  std::vector<std::string> messages() const;
  bool answeredAll() const { return answers_.empty(); }

 private:
  gint run(GtkDialog* dialog);

  std::deque<Answer> answers_;
  std::optional<std::string> chosen_;
  std::vector<SeenDialog> seen_;
};

// Checks that `d` was a save chooser titled `title` over `parent`, with
// overwrite confirmation and the buttons "Cancela" then "Salva".
void expectSaveChooser(const SeenDialog& d, const std::string& title, GtkWindow* parent);

}  // namespace korvi::test
