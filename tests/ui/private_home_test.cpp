// The toolkit runs in the private home that the test program made, never in
// the home of the machine's user.
#include <string>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <pwd.h>
#include <unistd.h>

namespace {

bool inside(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size() + 1, folder + "/") == 0;
}

TEST(PrivateHome, ToolkitFoldersLieInAFreshTemporaryHome) {
  std::string home = g_get_home_dir();
  EXPECT_NE(home.find("/korvi-home-"), std::string::npos) << home;
  if (const passwd* user = getpwuid(getuid())) {
    EXPECT_NE(home, user->pw_dir);
  }
  for (const gchar* dir : {g_get_user_config_dir(), g_get_user_data_dir(), g_get_user_cache_dir()})
    EXPECT_TRUE(inside(dir, home)) << dir;
  // The runtime folder stands beside the home, in the same temporary folder.
  EXPECT_TRUE(inside(g_get_user_runtime_dir(), home.substr(0, home.rfind('/'))));
  EXPECT_FALSE(inside(g_get_user_runtime_dir(), home));
  gchar* recent = nullptr;
  g_object_get(gtk_recent_manager_get_default(), "filename", &recent, nullptr);
  EXPECT_TRUE(inside(recent, home)) << recent;
  g_free(recent);
}

}  // namespace
