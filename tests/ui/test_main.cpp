// The window tests need a display; scripts/test.sh provides a virtual one.
// They run in a private, empty home, made before the toolkit starts.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "tests/support/private_home.h"

namespace {

class Toolkit : public testing::Environment {
 public:
  Toolkit(int* argc, char*** argv) : argc_(argc), argv_(argv) {}
  void SetUp() override {
    if (!gtk_init_check(argc_, argv_)) FAIL() << "no display: run the tests under xvfb-run";
  }

 private:
  int* argc_;
  char*** argv_;
};

}  // namespace

int main(int argc, char** argv) {
  korvi::test::PrivateHome home;
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new Toolkit(&argc, &argv));
  return RUN_ALL_TESTS();
}
