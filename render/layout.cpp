// The tree layout, built bottom up with an explicit stack.
#include "render/layout.h"

#include <algorithm>
#include <array>
#include <span>

#include "render/labels.h"
#include "terms/deep_tree.h"

namespace korvi {

namespace {

// The term fields that are a node's children, in order.
struct Children {
  // Only the first `count` entries are used; the rest stay null.
  std::array<const Term*, 3> parts{};
  std::size_t count = 0;
};

// Operator nodes skip field 0, the operator, because their label already shows it. App, LazyApp,
// Let and Letrec have two child fields. The conditional has three, and leaves have none.
Children childrenOf(const Term& t) {
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num:
    case Kind::Var: return {};
    case Kind::Lambda: return {{&t.child(0)}, 1};
    case Kind::UnOp: return {{&t.child(1)}, 1};
    case Kind::BinOp: return {{&t.child(1), &t.child(2)}, 2};
    case Kind::IfThenElse: return {{&t.child(0), &t.child(1), &t.child(2)}, 3};
    default: return {{&t.child(0), &t.child(1)}, 2};  // App, LazyApp, Let, Letrec
  }
}

// A ratio of 0.5 puts a leaf's anchor at its centre. The height and the level are both the label's
// height, because nothing hangs below a leaf.
BBox leaf(std::string label) {
  double w = varWidth(label);
  double h = varHeight(label);
  return {0.5, w, h, h, Split(std::move(label), {}), false};
}

BBox oneChild(std::string label, BBox c) {
  double lw = varWidth(label);
  double cw = c.bbwidth;
  // A label wider than its child widens the child by the excess, so the node and its child share
  // one width. For example, a label of width 80 over a child of width 50 passes the child through
  // mapBBoxWidth, which adds 30.
  if (lw > cw) c = mapBBoxWidth([d = lw - cw](double w) { return w + d; }, std::move(c));
  double ratio = c.bbratio;
  double level = varHeight(label);
  double height = level + c.bbheight;
  BBoxes kids;
  kids.push_back(std::move(c));
  return {ratio, std::max(lw, cw), height, level, Split(std::move(label), std::move(kids)), false};
}

BBox twoChildren(std::string label, BBox b1, BBox b2, bool redex) {
  double w1 = b1.bbwidth, w2 = b2.bbwidth;
  double W = w1 + w2;
  double level = varHeight(label);
  double height = b1.bbheight <= b2.bbheight ? level + b2.bbheight : level + b1.bbheight;
  // The ratio is the mean of the children's anchor positions, with the second child offset by w1,
  // divided by the total width. For example, w1 = 100 and w2 = 60, both at ratio 0.5, give anchors
  // 50 and 130, a mean of 90, and a ratio of 90 / 160 = 0.5625.
  double ratio = ((b1.bbratio * w1 + (w1 + b2.bbratio * w2)) / 2) / W;
  BBoxes kids;
  kids.reserve(2);
  kids.push_back(std::move(b1));
  kids.push_back(std::move(b2));
  return {ratio, W, height, level, Split(std::move(label), std::move(kids)), redex};
}

BBox threeChildren(std::string label, BBox b1, BBox b2, BBox b3) {
  double w1 = b1.bbwidth, w2 = b2.bbwidth, w3 = b3.bbwidth;
  double W = (w1 + w2) + w3;
  double level = varHeight(label);
  // The height is the label's level plus the tallest of the three children.
  double height = level + std::max(std::max(b1.bbheight, b2.bbheight), b3.bbheight);
  double ratio =
      ((b1.bbratio * w1 + (w1 + b2.bbratio * w2)) + ((w1 + w2) + b3.bbratio * w3)) / 3 / W;
  BBoxes kids;
  kids.reserve(3);
  kids.push_back(std::move(b1));
  kids.push_back(std::move(b2));
  kids.push_back(std::move(b3));
  return {ratio, W, height, level, Split(std::move(label), std::move(kids)), false};
}

// `done` holds the boxes of the node's children, in order.
BBox assemble(const Term& t, const Children&, std::span<BBox> done) {
  std::string label = nodeLabel(t, treeMarks);
  switch (done.size()) {
    case 0: return leaf(std::move(label));
    case 1: return oneChild(std::move(label), std::move(done[0]));
    case 2: {
      // An application whose function is an abstraction is marked as a redex.
      bool redex = t.kind() == Kind::App && t.child(0).kind() == Kind::Lambda;
      return twoChildren(std::move(label), std::move(done[0]), std::move(done[1]), redex);
    }
    default:
      return threeChildren(std::move(label), std::move(done[0]), std::move(done[1]),
                           std::move(done[2]));
  }
}

}  // namespace

// For example, "\x" counts 2 code points and gets 50. A two-byte UTF-8 character counts once.
double varWidth(std::string_view label) {
  // Code points: every byte but the continuation bytes of UTF-8 starts one.
  double chars = static_cast<double>(
      std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return 10 * chars + 30;
}

// Children are finished before their parent on an explicit stack, so a deep term does not recurse
// once per level.
BBox bbox(const Term& root) {
  return deep::postOrder<BBox>(
      root, [](const Term& t) { return childrenOf(t); },
      [](const Term& t, const Children& c, std::span<BBox> done) { return assemble(t, c, done); });
}

}  // namespace korvi
