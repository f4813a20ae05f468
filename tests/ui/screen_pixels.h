// What a widget shows on the screen, pixel by pixel.
#pragma once

#include <functional>
#include <string>

#include <gtk/gtk.h>

namespace korvi::test {

// Calls `visit(red, green, blue)` for every pixel of `widget`'s area as the
// screen shows it once every pending draw is done.
void forEachPixel(GtkWidget* widget, const std::function<void(int, int, int)>& visit);

// The same pixels as rows of RGB triples without padding: a whole picture
// that two moments of the window can be compared by.
std::string rgbOf(GtkWidget* widget);

struct Pixels {
  int all = 0;
  int dark = 0;     // text of labels and black canvas labels
  int white = 0;    // background, label boxes
  int magenta = 0;  // the redex edge
};

Pixels pixelsOf(GtkWidget* widget);

}  // namespace korvi::test
