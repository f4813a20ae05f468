/*
 * Starts the toolkit, builds the window, installs the icon and runs the main loop until it quits;
 * exits with 1 when the toolkit cannot start.
 */
#include <cstdio>

#include <gtk/gtk.h>

#include "ui/icon.h"
#include "ui/main_window.h"
#include "ui/simulator.h"

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    gchar* name = g_path_get_basename(argc > 0 ? argv[0] : "korvi");
    std::fprintf(stderr, "%s: Cannot initialize GUI.\n", name);
    g_free(name);
    return 1;
  }
  GtkWidget* window = korvi::newMainWindow();
  korvi::installDefaultIcon();
  // Kept in scope so that it lives until gtk_main returns.
  auto simulator = korvi::startSimulator(window);
  gtk_main();
  return 0;
}
