#include "tests/support/toolkit.h"

namespace korvi::test {

void settle() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_window_process_all_updates();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

std::string bufferText(GtkTextBuffer* buffer) {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
  std::string copy(text);
  g_free(text);
  return copy;
}

}  // namespace korvi::test
