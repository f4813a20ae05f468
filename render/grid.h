// The grid layout: every node in one square cell at the top-left corner of
// its subtree's rectangle, children side by side below it or stacked to its
// right, whichever keeps the rectangle closer to a square.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "terms/deep_tree.h"
#include "terms/term.h"

namespace korvi {

enum class Dir { Hor, Vert, Node };

struct SBBox;

// How the child lists of grid boxes copy, compare and release themselves.
struct SBBoxTree;
using SBBoxes = deep::Subtrees<SBBox, SBBoxTree>;

struct SBBox {
  SBBox(std::int32_t dx, std::int32_t dy, std::string txt, Dir dir, SBBoxes sbboxes)
      : dx(dx), dy(dy), txt(std::move(txt)), dir(dir), sbboxes(std::move(sbboxes)) {}

  std::int32_t dx;  // width in cells
  std::int32_t dy;  // height in cells
  std::string txt;
  Dir dir;
  SBBoxes sbboxes;  // leftmost (Hor) or topmost (Vert) first
};

struct SBBoxTree {
  static SBBoxes& kids(SBBox& b) { return b.sbboxes; }
  static const SBBoxes& kids(const SBBox& b) { return b.sbboxes; }
  static SBBox shallow(const SBBox& b) { return SBBox(b.dx, b.dy, b.txt, b.dir, {}); }
  static bool same(const SBBox& a, const SBBox& b) {
    return a.dx == b.dx && a.dy == b.dy && a.txt == b.txt && a.dir == b.dir;
  }
};

inline bool operator==(const SBBox& a, const SBBox& b) {
  return SBBoxTree::same(a, b) && a.sbboxes == b.sbboxes;
}

inline std::int32_t dx(const SBBox& b) { return b.dx; }
inline std::int32_t dy(const SBBox& b) { return b.dy; }
inline const std::string& txt(const SBBox& b) { return b.txt; }
inline Dir dir(const SBBox& b) { return b.dir; }
inline const SBBoxes& sbboxes(const SBBox& b) { return b.sbboxes; }

// The grid layout of a term of any depth. The grid has no place for operator
// nodes and conditionals: a term holding a UnOp, BinOp or IfThenElse
// anywhere has no layout, and gives none.
std::optional<SBBox> sbbox(const Term& t);

// Where each box begins along the axis of `d`, in cells, the first at
// `start`: each further one after the size of the one before it.
std::vector<double> headsOfsbboxes(double start, Dir d, std::span<const SBBox> boxes);

}  // namespace korvi
