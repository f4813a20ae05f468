// The tree layout, built bottom up with an explicit stack.
#include <algorithm>
#include <array>
#include <vector>

#include "parser/pretty.h"
#include "render/bbox.h"

namespace korvi {

namespace {

constexpr double kLevel = 40.0;

// The term fields that are a node's children, in order.
struct Children {
  std::array<const Term*, 3> terms{};
  std::size_t count = 0;
};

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

std::string labelOf(const Term& t) {
  switch (t.kind()) {
    case Kind::Op: return prettyOP(t.opcode());
    case Kind::Num: return t.number().get_str(10);
    case Kind::Var: return t.name();
    case Kind::Lambda: return "\\" + t.name();
    case Kind::App: return "@";
    case Kind::LazyApp: return "|@|";
    case Kind::Let: return "Let " + t.name();
    case Kind::Letrec: return "Letrec " + t.name() + "=\\" + t.param() + ".";
    case Kind::UnOp:
    case Kind::BinOp: return pretty(t.child(0));
    case Kind::IfThenElse: return "if-then-else";
  }
  return {};
}

// Adds `d` to the width of every box of the subtree; the box is our own, so
// it is widened where it stands.
void widen(BBox& root, double d) {
  std::vector<BBox*> work{&root};
  while (!work.empty()) {
    BBox* box = work.back();
    work.pop_back();
    box->bbwidth = box->bbwidth + d;
    for (BBox& child : box->bbroottype.children) work.push_back(&child);
  }
}

BBox leaf(std::string label) {
  double w = varWidth(label);
  return {0.5, w, kLevel, kLevel, Split(std::move(label), {}), false};
}

BBox oneChild(std::string label, BBox c) {
  double lw = varWidth(label);
  double cw = c.bbwidth;
  if (lw > cw) widen(c, lw - cw);
  double ratio = c.bbratio;
  double height = kLevel + c.bbheight;
  std::vector<BBox> kids;
  kids.push_back(std::move(c));
  return {ratio, std::max(lw, cw), height, kLevel, Split(std::move(label), std::move(kids)), false};
}

BBox twoChildren(std::string label, BBox b1, BBox b2, bool redex) {
  double w1 = b1.bbwidth, w2 = b2.bbwidth;
  double W = w1 + w2;
  double height = b1.bbheight <= b2.bbheight ? kLevel + b2.bbheight : kLevel + b1.bbheight;
  double ratio = ((b1.bbratio * w1 + (w1 + b2.bbratio * w2)) / 2) / W;
  std::vector<BBox> kids;
  kids.reserve(2);
  kids.push_back(std::move(b1));
  kids.push_back(std::move(b2));
  return {ratio, W, height, kLevel, Split(std::move(label), std::move(kids)), redex};
}

BBox threeChildren(std::string label, BBox b1, BBox b2, BBox b3) {
  double w1 = b1.bbwidth, w2 = b2.bbwidth, w3 = b3.bbwidth;
  double W = (w1 + w2) + w3;
  double height = kLevel + std::max(std::max(b1.bbheight, b2.bbheight), b3.bbheight);
  double ratio =
      ((b1.bbratio * w1 + (w1 + b2.bbratio * w2)) + ((w1 + w2) + b3.bbratio * w3)) / 3 / W;
  std::vector<BBox> kids;
  kids.reserve(3);
  kids.push_back(std::move(b1));
  kids.push_back(std::move(b2));
  kids.push_back(std::move(b3));
  return {ratio, W, height, kLevel, Split(std::move(label), std::move(kids)), false};
}

// `done` ends with the boxes of the node's children, in order.
BBox assemble(const Term& t, std::string label, std::vector<BBox>& done, std::size_t count) {
  auto first = done.end() - static_cast<std::ptrdiff_t>(count);
  BBox result = [&] {
    switch (count) {
      case 0: return leaf(std::move(label));
      case 1: return oneChild(std::move(label), std::move(first[0]));
      case 2: {
        bool redex = t.kind() == Kind::App && t.child(0).kind() == Kind::Lambda;
        return twoChildren(std::move(label), std::move(first[0]), std::move(first[1]), redex);
      }
      default:
        return threeChildren(std::move(label), std::move(first[0]), std::move(first[1]),
                             std::move(first[2]));
    }
  }();
  done.erase(first, done.end());
  return result;
}

struct Frame {
  const Term* term;
  bool expanded;
};

}  // namespace

double varWidth(std::string_view label) {
  // Code points: every byte but the continuation bytes of UTF-8 starts one.
  double chars = static_cast<double>(
      std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return 10 * chars + 30;
}

BBox bbox(const Term& root) {
  std::vector<Frame> stack{{&root, false}};
  std::vector<BBox> done;  // finished boxes waiting for their parent
  while (!stack.empty()) {
    Frame& top = stack.back();
    const Term& t = *top.term;
    Children children = childrenOf(t);
    if (!top.expanded && children.count > 0) {
      top.expanded = true;
      // Pushed in reverse, so the children finish in their order.
      for (std::size_t i = children.count; i-- > 0;) stack.push_back({children.terms[i], false});
      continue;
    }
    stack.pop_back();
    done.push_back(assemble(t, labelOf(t), done, children.count));
  }
  return std::move(done.back());
}

}  // namespace korvi
