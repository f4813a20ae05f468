// A private, empty home for one test program: HOME and the XDG folders point
// into a fresh temporary folder, so that nothing of the machine's user
// (toolkit settings, recent files, font configuration) reaches the tests and
// nothing the tests do lands in the user's home.
#pragma once

#include <string>

namespace korvi::test {

class PrivateHome {
 public:
  // Makes the folder and sets the variables; call before the toolkit, cairo
  // or fontconfig first look at the environment. In a child that the test
  // program started from itself, keeps the home it inherited.
  PrivateHome();
  // Removes the folder with everything written into it, if it made it.
  ~PrivateHome();
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

  const std::string& root() const { return root_; }

 private:
  std::string root_;
  bool owner_ = false;
};

}  // namespace korvi::test
