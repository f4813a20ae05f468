// The program itself, started without a display.
#include <string>

#include <gtest/gtest.h>
#include <glib.h>
#include <sys/wait.h>

namespace {

TEST(Startup, WithoutADisplayReportsAndFails) {
  gchar** env = g_get_environ();
  env = g_environ_unsetenv(env, "DISPLAY");
  gchar* argv[] = {const_cast<gchar*>(KORVI_BINARY), nullptr};
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  ASSERT_TRUE(g_spawn_sync(nullptr, argv, env, G_SPAWN_DEFAULT, nullptr, nullptr, &out, &err,
                           &status, &error));
  g_strfreev(env);
  std::string stderrText(err);
  g_free(out);
  g_free(err);
  EXPECT_EQ(stderrText, "korvi: Cannot initialize GUI.\n");
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
