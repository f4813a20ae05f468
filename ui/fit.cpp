#include "ui/fit.h"

#include "render/layout.h"

namespace korvi {

double fitZoom(int w, int h, double bw, double bh) {
  double zx = w / bw;
  double zy = h / bh;
  double m = zx <= zy ? zx : zy;
  return m <= 2.0 ? m : 2.0;
}

void adjustZoom(const FitContext& c) {
  GtkAllocation size;
  gtk_widget_get_allocation(c.canvas, &size);
  if (!c.stateRef->current) return;
  *c.offsetRef = {0.0, 0.0};
  *c.dragRef = Point{0.0, 0.0};
  BBox box = bbox(c.stateRef->current->term());
  *c.zoomRef = fitZoom(size.width, size.height, bbwidth(box), bbheight(box));
  gtk_widget_queue_draw(c.canvas);
}

}  // namespace korvi
