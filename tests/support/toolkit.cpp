/*
 * Flushes the display and drains pending events both before and after drawing, so tests see a
 * settled window.
 */
#include "tests/support/toolkit.h"

namespace korvi::test {

void settle() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_window_process_all_updates();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace korvi::test
