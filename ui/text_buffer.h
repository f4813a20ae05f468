// The whole text of a text buffer.
#pragma once

#include <string>

#include <gtk/gtk.h>

namespace korvi {

// The buffer's text from start to end, as UTF-8.
std::string bufferText(GtkTextBuffer* buffer);

}  // namespace korvi
