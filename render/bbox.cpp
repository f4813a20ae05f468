/*
 * Gives BBox the node-only copy and comparison that its child lists use, full equality built on
 * them, and a width map that walks a box tree with an explicit work list rather than recursion.
 */
#include "render/bbox.h"

#include <vector>

namespace korvi {

BBox BBoxTree::shallow(const BBox& b) {
  // Keeps every field and the label, but leaves the child list empty.
  return {b.bbratio, b.bbwidth, b.bbheight, b.bbrootheight, {b.bbroottype.label, {}}, b.isredex};
}

bool BBoxTree::same(const BBox& a, const BBox& b) {
  return a.bbratio == b.bbratio && a.bbwidth == b.bbwidth && a.bbheight == b.bbheight &&
         a.bbrootheight == b.bbrootheight && a.bbroottype.label == b.bbroottype.label &&
         a.isredex == b.isredex;
}

bool operator==(const BBox& a, const BBox& b) {
  return BBoxTree::same(a, b) && a.bbroottype.children == b.bbroottype.children;
}

BBox mapBBoxWidth(const std::function<double(double)>& f, const BBox& b) {
  // Copies the whole box, then changes the copy in place.
  return mapBBoxWidth(f, BBox(b));
}

BBox mapBBoxWidth(const std::function<double(double)>& f, BBox&& b) {
  std::vector<BBox*> work{&b};
  while (!work.empty()) {
    BBox* box = work.back();
    work.pop_back();
    box->bbwidth = f(box->bbwidth);
    for (BBox& child : box->bbroottype.children) work.push_back(&child);
  }
  // The move keeps the return from copying the whole tree again.
  return std::move(b);
}

}  // namespace korvi
