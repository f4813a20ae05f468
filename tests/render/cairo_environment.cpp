// Releases the font caches of cairo and fontconfig when the tests end, so that the leak checker
// sees only what the tests themselves leave behind.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

class CairoEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new CairoEnvironment);

}  // namespace
