#include "render/bbox.h"

#include "render/deep_tree.h"

namespace korvi {

namespace {

auto kids = [](auto& b) -> auto& { return b.bbroottype.children; };

BBox shallow(const BBox& b) {
  return {b.bbratio, b.bbwidth, b.bbheight, b.bbrootheight, Split(b.bbroottype.label, {}), b.isredex};
}

bool sameNode(const BBox& a, const BBox& b) {
  return a.bbratio == b.bbratio && a.bbwidth == b.bbwidth && a.bbheight == b.bbheight &&
         a.bbrootheight == b.bbrootheight && a.bbroottype.label == b.bbroottype.label &&
         a.isredex == b.isredex;
}

}  // namespace

Split::Split(std::string l, std::vector<BBox> c) : label(std::move(l)), children(std::move(c)) {}

Split::Split(const Split& other) : label(other.label) {
  deep::copy(other.children, children, kids, shallow);
}

Split::Split(Split&& other) noexcept = default;

Split& Split::operator=(const Split& other) {
  Split copy(other);
  std::swap(label, copy.label);
  std::swap(children, copy.children);
  return *this;
}

Split& Split::operator=(Split&& other) noexcept {
  Split moved(std::move(other));
  std::swap(label, moved.label);
  std::swap(children, moved.children);
  return *this;
}

Split::~Split() { deep::release(children, kids); }

bool operator==(const BBox& a, const BBox& b) {
  return sameNode(a, b) && deep::equal(a.bbroottype.children, b.bbroottype.children, kids, sameNode);
}

BBox mapBBoxWidth(const std::function<double(double)>& f, const BBox& b) {
  BBox out = b;
  std::vector<BBox*> work{&out};
  while (!work.empty()) {
    BBox* box = work.back();
    work.pop_back();
    box->bbwidth = f(box->bbwidth);
    for (BBox& child : box->bbroottype.children) work.push_back(&child);
  }
  return out;
}

}  // namespace korvi
