// What a widget shows on the screen, counted by kind of pixel.
#pragma once

#include <gtk/gtk.h>

namespace korvi::test {

struct Pixels {
  int all = 0;
  int dark = 0;     // text of labels and black canvas labels
  int white = 0;    // background, label boxes
  int magenta = 0;  // the redex edge
};

// Reads `widget`'s area from the screen once every pending draw is done.
Pixels pixelsOf(GtkWidget* widget);

}  // namespace korvi::test
