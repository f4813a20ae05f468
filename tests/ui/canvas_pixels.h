// The canvas as it is on the screen.
#pragma once

#include <string>

#include <gtk/gtk.h>

namespace korvi::test {

// Draws what is pending, then reads the canvas's pixels: rows of RGB
// triples without padding; empty when the screen cannot be read.
std::string canvasPixels(GtkWidget* canvas);

}  // namespace korvi::test
