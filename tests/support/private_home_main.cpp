// The entry point of a test program whose code reaches the user's home
// (the toolkit, cairo's fonts): the tests run in a private, empty one.
#include <gtest/gtest.h>

#include "tests/support/private_home.h"

int main(int argc, char** argv) {
  korvi::test::PrivateHome home;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
