// The tree layout: one box per node of a term, holding the size of the
// node's subtree, where its label sits and the boxes of its children.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "terms/term.h"

namespace korvi {

// A point in layout units, x to the right, y downwards. At zoom 1 a layout
// unit is a pixel on the canvas and a point in a PDF.
struct Point {
  double x;
  double y;
};

struct BBox;

// A node's label and its child boxes, left to right. Copying and releasing
// walk the subtree with work lists, so any depth is safe.
struct Split {
  Split() = default;
  Split(std::string label, std::vector<BBox> children);
  Split(const Split& other);
  Split(Split&& other) noexcept;
  Split& operator=(const Split& other);
  Split& operator=(Split&& other) noexcept;
  ~Split();

  std::string label;
  std::vector<BBox> children;
};

struct BBox {
  double bbratio;       // label centre as a fraction of bbwidth from the left edge
  double bbwidth;       // width of the whole subtree
  double bbheight;      // height of the whole subtree
  double bbrootheight;  // height of the band holding the node's own label
  Split bbroottype;
  bool isredex;         // an application of an abstraction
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
// each to its own width; everything else is kept.
BBox mapBBoxWidth(const std::function<double(double)>& f, const BBox& b);

// The width reserved for a label: 10 per character (code point) plus 30.
double varWidth(std::string_view label);

// The layout of a term of any depth.
BBox bbox(const Term& t);

}  // namespace korvi
