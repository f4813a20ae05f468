#include "render/grid_draw.h"

#include <vector>

#include "render/draw.h"
#include "terms/deep_tree.h"

namespace korvi {

namespace {

using Placed = deep::Placed<SBBox, Point>;

// One connector from the node's centre to the centre of a child whose box
// begins `head` cells along the arrangement's axis.
void connector(cairo_t* cr, Dir d, double X, double Y, double head) {
  cairo_move_to(cr, X, Y);
  if (d == Dir::Hor) {
    cairo_line_to(cr, X + sqSize * head, Y);
    cairo_line_to(cr, X + sqSize * head, Y + sqSize);
  } else {
    cairo_line_to(cr, X, Y + sqSize * head);
    cairo_line_to(cr, X + sqSize, Y + sqSize * head);
  }
  cairo_stroke(cr);
}

// Draws one node: its connectors, then its label; fills `below` with its
// children at their cells, in list order.
void drawNode(cairo_t* cr, const SBBox& b, Point cell, std::vector<Placed>& below) {
  double X = sqSize * cell.x;
  double Y = sqSize * cell.y;
  setColour(cr, kBlue);
  std::vector<double> heads = headsOfsbboxes(0, b.dir, b.sbboxes);
  if (b.dir != Dir::Node) {
    for (double h : heads) connector(cr, b.dir, X, Y, h);
    for (std::size_t i = 0; i < heads.size(); ++i) {
      Point at = b.dir == Dir::Hor ? Point{cell.x + heads[i], cell.y + 1}
                                   : Point{cell.x + 1, cell.y + heads[i]};
      below.push_back({&b.sbboxes[i], at});
    }
  }
  drawLabel(cr, b.txt, {X, Y}, kRed);
}

}  // namespace

void renderSBBox(cairo_t* cr, const SBBox& b, Point cell) {
  deep::preOrder(b, cell, [cr](const SBBox& node, Point at, std::vector<Placed>& below) {
    drawNode(cr, node, at, below);
  });
}

bool renderTerm2(cairo_t* cr, const Term& t, double zoom, Point offset) {
  std::optional<SBBox> layout = sbbox(t);
  if (!layout) return false;
  setUpView(cr, 3.0, 14.0, zoom, offset);
  renderSBBox(cr, *layout, {1, 1});
  return true;
}

}  // namespace korvi
