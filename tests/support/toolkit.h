// Small helpers for tests that drive the toolkit.
#pragma once

#include <gtk/gtk.h>

#include "ui/text_buffer.h"

namespace korvi::test {

// Runs the main loop until nothing is pending, drawing included.
void settle();

// The whole text of a text buffer, read as the window reads it.
using korvi::bufferText;

}  // namespace korvi::test
