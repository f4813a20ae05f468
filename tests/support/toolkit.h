// Small helpers for tests that drive the toolkit.
#pragma once

#include <string>

#include <gtk/gtk.h>

namespace korvi::test {

// Runs the main loop until nothing is pending, drawing included.
void settle();

// The whole text of a text buffer.
std::string bufferText(GtkTextBuffer* buffer);

}  // namespace korvi::test
