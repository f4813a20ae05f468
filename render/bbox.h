// The layout box: one per node of a laid-out term, holding the size of the
// node's subtree, where its label sits and the boxes of its children.
#pragma once

#include <functional>
#include <string>

#include "terms/deep_tree.h"

namespace korvi {

struct BBox;

// How the child lists of boxes copy, compare and release themselves.
struct BBoxTree;
using BBoxes = deep::Subtrees<BBox, BBoxTree>;

// A node's label and its child boxes, left to right.
struct Split {
  Split() = default;
  Split(std::string l, BBoxes c) : label(std::move(l)), children(std::move(c)) {}

  std::string label;
  BBoxes children;
};

struct BBox {
  double bbratio;       // label centre as a fraction of bbwidth from the left edge
  double bbwidth;       // width of the whole subtree
  double bbheight;      // height of the whole subtree
  double bbrootheight;  // height of the band holding the node's own label
  Split bbroottype;
  bool isredex;         // an application of an abstraction
};

struct BBoxTree {
  static BBoxes& kids(BBox& b) { return b.bbroottype.children; }
  static const BBoxes& kids(const BBox& b) { return b.bbroottype.children; }
  static BBox shallow(const BBox& b);
  static bool same(const BBox& a, const BBox& b);
};

// Same fields everywhere in the two trees.
bool operator==(const BBox& a, const BBox& b);

inline double bbratio(const BBox& b) { return b.bbratio; }
inline double bbwidth(const BBox& b) { return b.bbwidth; }
inline double bbheight(const BBox& b) { return b.bbheight; }
inline double bbrootheight(const BBox& b) { return b.bbrootheight; }
inline const Split& bbroottype(const BBox& b) { return b.bbroottype; }
inline bool isredex(const BBox& b) { return b.isredex; }
inline const std::string& bbstr(const Split& s) { return s.label; }

// The level height: of every label band and every leaf, whatever it is given.
template <class T>
constexpr double varHeight(const T&) {
  return 40.0;
}

// The box with `f` applied once to the width of every box of its subtree,
// each to its own width; everything else is kept. The second form changes
// the box it is handed instead of copying it.
BBox mapBBoxWidth(const std::function<double(double)>& f, const BBox& b);
BBox mapBBoxWidth(const std::function<double(double)>& f, BBox&& b);

}  // namespace korvi
