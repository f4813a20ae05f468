#include "render/draw.h"

#include <vector>

#include "render/cairo_limits.h"
#include "render/deep_tree.h"

namespace korvi {

namespace {

using Placed = deep::Placed<BBox, Point>;

// Draws one node: its edges in child order, then its label; fills `below`
// with its children at their corners, left to right.
void drawNode(cairo_t* cr, const BBox& b, Point corner, std::vector<Placed>& below) {
  const std::vector<BBox>& children = b.bbroottype.children;
  Point from = rootPoint(b, corner);
  double x = corner.x;
  double y = corner.y + b.bbrootheight;
  for (const BBox& child : children) {
    below.push_back({&child, {x, y}});
    x = x + child.bbwidth;
  }
  for (std::size_t i = 0; i < below.size(); ++i) {
    bool redexEdge = i == 0 && children.size() == 2 && b.isredex;
    drawEdge(cr, from, rootPoint(*below[i].box, below[i].at), redexEdge ? kMagenta : kBlue);
  }
  Colour label = children.empty() ? kBlack : children.size() == 1 ? kGreen : kRed;
  drawLabel(cr, b.bbroottype.label, from, label);
}

}  // namespace

Point rootPoint(const BBox& b, Point corner) {
  return {corner.x + b.bbratio * b.bbwidth, corner.y + b.bbrootheight / 2};
}

// A label too large for the font machinery is left out whole, without being
// measured: measuring alone would make cairo fail the shared font face. One
// beyond the fixed-point range is left out too; the font size pads its box,
// since the ink may reach a little beyond it.
void drawLabel(cairo_t* cr, const std::string& text, Point centre, Colour colour) {
  if (!fontIsRenderable(cr)) return;
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  double tw = extents.width;
  double th = extents.height;
  Point corner{centre.x - (tw / 2 + 3), centre.y - (th / 2 + 3)};
  Point far{corner.x + tw + 6, corner.y + th + 6};
  if (!fitsFixedRange(cr, corner, far, fontUserSize(cr))) return;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, corner.x, corner.y, tw + 6, th + 6);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  cairo_move_to(cr, centre.x - tw / 2, centre.y + th / 2);
  cairo_show_text(cr, text.c_str());
}

// An edge whose stroke would reach beyond the fixed-point range is left out.
void drawEdge(cairo_t* cr, Point from, Point to, Colour colour) {
  if (!fitsFixedRange(cr, from, to, cairo_get_line_width(cr) / 2)) return;
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_stroke(cr);
}

void renderBBox(cairo_t* cr, const BBox& b, Point corner) {
  deep::preOrder(b, corner, [cr](const BBox& node, Point at, std::vector<Placed>& below) {
    drawNode(cr, node, at, below);
  });
}

void renderTerm(cairo_t* cr, const Term& t, double zoom, Point offset) {
  cairo_set_line_width(cr, 1.5);
  cairo_set_font_size(cr, 12);
  cairo_scale(cr, zoom, zoom);
  cairo_translate(cr, offset.x, offset.y);
  renderBBox(cr, bbox(t), {0, 0});
}

}  // namespace korvi
