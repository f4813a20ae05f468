// The program itself: started without a display, and started and closed on
// the test's display.
#include <string>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <csignal>
#include <sys/wait.h>

// Xlib's macros clash with names in GoogleTest, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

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

// The shown top-level window of process `pid`, found by its _NET_WM_PID, or
// 0. The toolkit's hidden group leader window carries the pid as well.
// Windows of tests running beside this one may vanish during the search,
// so X errors are trapped.
Window windowOf(Display* display, GPid pid) {
  gdk_error_trap_push();
  Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = DefaultRootWindow(display);
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) {
    gdk_error_trap_pop();
    return 0;
  }
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable)
      continue;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
      if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found = children[i];
      XFree(data);
    }
  }
  if (children) XFree(children);
  gdk_flush();
  if (gdk_error_trap_pop() != 0) return 0;
  return found;
}

// Asks the window to close as a window manager does.
void sendClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Ends the child on every way out of the test.
struct Child {
  GPid pid = 0;
  bool reaped = false;
  ~Child() {
    if (pid && !reaped) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (pid) g_spawn_close_pid(pid);
  }
};

TEST(Startup, ToolkitOptionsWorkOtherArgumentsAreIgnoredAndClosingEndsWithZero) {
  gchar* argv[] = {const_cast<gchar*>(KORVI_BINARY), const_cast<gchar*>("--sync"),
                   const_cast<gchar*>("--name=korvi-test"), const_cast<gchar*>("stray"), nullptr};
  Child child;
  GError* error = nullptr;
  auto flags = GSpawnFlags(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDOUT_TO_DEV_NULL |
                           G_SPAWN_STDERR_TO_DEV_NULL);
  ASSERT_TRUE(g_spawn_async(nullptr, argv, nullptr, flags, nullptr, nullptr, &child.pid, &error));
  GPid pid = child.pid;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  Window window = 0;
  for (int tries = 0; tries < 600 && !window; ++tries) {
    g_usleep(50000);
    window = windowOf(display, pid);
  }
  ASSERT_NE(window, 0u) << "no window appeared";
  g_usleep(200000);  // let it reach its main loop
  sendClose(display, window);
  int status = 0;
  pid_t ended = 0;
  for (int tries = 0; tries < 600 && ended == 0; ++tries) {
    g_usleep(50000);
    ended = waitpid(pid, &status, WNOHANG);
  }
  ASSERT_EQ(ended, pid) << "the program did not end";
  child.reaped = true;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
