/*
 * Builds the grid layout from the leaves up: childrenOf gives a node's child terms, or nothing for
 * a node the grid cannot place, and assemble makes a node's box from its children's finished
 * boxes. sbbox drives both through deep::postOrderWhile, and headsOfsbboxes gives where each child
 * box starts along its parent's axis.
 */
#include "render/grid.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "render/labels.h"
#include "terms/deep_tree.h"

namespace korvi {

namespace {

// The term fields that are a node's children, in order; absent for the
// nodes that the grid has no place for.
struct Children {
  // At most two child fields; count says how many of parts are filled.
  std::array<const Term*, 2> parts{};
  std::size_t count = 0;
};

std::optional<Children> childrenOf(const Term& t) {
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num:
    case Kind::Var: return Children{};
    case Kind::Lambda: return Children{{&t.child(0)}, 1};
    case Kind::App:
    case Kind::LazyApp:
    case Kind::Let:
    case Kind::Letrec: return Children{{&t.child(0), &t.child(1)}, 2};
    case Kind::UnOp:
    case Kind::BinOp:
    case Kind::IfThenElse: break;
  }
  // Reached only for UnOp, BinOp and IfThenElse, which the grid has no cell for.
  return std::nullopt;
}

SBBox oneChild(std::string label, SBBox c) {
  std::int32_t w = c.dx, h = c.dy;
  SBBoxes list;
  list.push_back(std::move(c));
  // A 3×2 child gives a 4×2 Vert box; a 2×3 child gives a 2×4 Hor box.
  if (w >= h) return SBBox(w + 1, h, std::move(label), Dir::Vert, std::move(list));
  return SBBox(w, h + 1, std::move(label), Dir::Hor, std::move(list));
}

SBBox twoChildren(std::string label, SBBox p, SBBox q) {
  std::int32_t wh = p.dx + q.dx, hh = std::max(p.dy, q.dy) + 1;
  std::int32_t wv = std::max(p.dx, q.dx) + 1, hv = p.dy + q.dy;
  SBBoxes list;
  list.reserve(2);
  // Picks the shape nearer a square, and a tie goes to Vert: two 1×1 children give 2×2 either way
  // and end stacked.
  if (std::abs(wh - hh) < std::abs(wv - hv)) {
    list.push_back(std::move(p));
    list.push_back(std::move(q));
    return SBBox(wh, hh, std::move(label), Dir::Hor, std::move(list));
  }
  list.push_back(std::move(q));  // the second child in the node's own row
  list.push_back(std::move(p));
  return SBBox(wv, hv, std::move(label), Dir::Vert, std::move(list));
}

// `done` holds the boxes of the node's children, in order.
SBBox assemble(const Term& t, const Children&, std::span<SBBox> done) {
  std::string label = nodeLabel(t, gridMarks);
  switch (done.size()) {
    // A leaf is a single 1×1 cell.
    case 0: return SBBox(1, 1, std::move(label), Dir::Node, {});
    case 1: return oneChild(std::move(label), std::move(done[0]));
    default: return twoChildren(std::move(label), std::move(done[0]), std::move(done[1]));
  }
}

}  // namespace

std::optional<SBBox> sbbox(const Term& root) {
  return deep::postOrderWhile<SBBox>(
      root, [](const Term& t) { return childrenOf(t); },
      [](const Term& t, const Children& c, std::span<SBBox> done) { return assemble(t, c, done); });
}

std::vector<double> headsOfsbboxes(double start, Dir d, std::span<const SBBox> boxes) {
  std::vector<double> heads;
  heads.reserve(boxes.size());
  double h = start;
  for (const SBBox& b : boxes) {
    heads.push_back(h);
    h = h + (d == Dir::Hor    ? static_cast<double>(b.dx)
             : d == Dir::Vert ? static_cast<double>(b.dy)
                              : 0.0);
  }
  return heads;
}

}  // namespace korvi
