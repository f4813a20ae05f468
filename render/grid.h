// The grid layout: every node in one square cell at the top-left corner of
// its subtree's rectangle, children side by side below it or stacked to its
// right, whichever keeps the rectangle closer to a square.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "terms/term.h"

namespace korvi {

enum class Dir { Hor, Vert, Node };

// Copying and releasing walk the subtree with work lists, so any depth is safe.
struct SBBox {
  SBBox(std::int32_t dx, std::int32_t dy, std::string txt, Dir dir, std::vector<SBBox> sbboxes);
  SBBox(const SBBox& other);
  SBBox(SBBox&& other) noexcept;
  SBBox& operator=(const SBBox& other);
  SBBox& operator=(SBBox&& other) noexcept;
  ~SBBox();

  std::int32_t dx;  // width in cells
  std::int32_t dy;  // height in cells
  std::string txt;
  Dir dir;
  std::vector<SBBox> sbboxes;  // leftmost (Hor) or topmost (Vert) first
};

bool operator==(const SBBox& a, const SBBox& b);

inline std::int32_t dx(const SBBox& b) { return b.dx; }
inline std::int32_t dy(const SBBox& b) { return b.dy; }
inline const std::string& txt(const SBBox& b) { return b.txt; }
inline Dir dir(const SBBox& b) { return b.dir; }
inline const std::vector<SBBox>& sbboxes(const SBBox& b) { return b.sbboxes; }

// The grid layout of a term of any depth. The grid has no place for operator
// nodes and conditionals: a term holding a UnOp, BinOp or IfThenElse
// anywhere has no layout, and gives none.
std::optional<SBBox> sbbox(const Term& t);

// Where each box begins along the axis of `d`, in cells, the first at
// `start`: each further one after the size of the one before it.
std::vector<double> headsOfsbboxes(double start, Dir d, const std::vector<SBBox>& boxes);

}  // namespace korvi
