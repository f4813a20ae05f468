/*
 * Fits the current term's tree to the canvas, resetting the pan and the drag anchor so that the
 * fitted tree is seen whole.
 */
#include "ui/fit.h"

namespace korvi {

double fitZoom(int w, int h, double bw, double bh) {
  double zx = w / bw;
  double zy = h / bh;
  // The smaller ratio fits both sides: 400 by 300 pixels over a 100 by 300 tree gives 4 and 1, so
  // 1.
  double m = zx <= zy ? zx : zy;
  return m <= 2.0 ? m : 2.0;
}

void adjustZoom(GtkWidget* canvas, const SimulatorState& stateRef, double& zoomRef,
                Point& offsetRef, DragAnchor& dragRef) {
  GtkAllocation size;
  gtk_widget_get_allocation(canvas, &size);
  if (!stateRef.current) return;
  offsetRef = {0.0, 0.0};
  dragRef = Point{0.0, 0.0};
  BBox box = bbox(stateRef.current->term());
  zoomRef = fitZoom(size.width, size.height, bbwidth(box), bbheight(box));
  gtk_widget_queue_draw(canvas);
}

}  // namespace korvi
