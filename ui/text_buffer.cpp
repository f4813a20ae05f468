/*
 * Copies a GTK text buffer's whole visible text into a std::string and frees the copy GTK returns.
 */
#include "ui/text_buffer.h"

namespace korvi {

std::string bufferText(GtkTextBuffer* buffer) {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result(text);
  g_free(text);
  return result;
}

}  // namespace korvi
