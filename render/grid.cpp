#include "render/grid.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "parser/pretty.h"
#include "render/deep_tree.h"

namespace korvi {

namespace {

auto kids = [](auto& b) -> auto& { return b.sbboxes; };

SBBox shallow(const SBBox& b) { return SBBox(b.dx, b.dy, b.txt, b.dir, {}); }

bool sameNode(const SBBox& a, const SBBox& b) {
  return a.dx == b.dx && a.dy == b.dy && a.txt == b.txt && a.dir == b.dir;
}

// The term fields that are a node's children, in order; absent for the
// nodes that the grid has no place for.
struct Children {
  bool defined = true;
  std::array<const Term*, 2> terms{};
  std::size_t count = 0;
};

Children childrenOf(const Term& t) {
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num:
    case Kind::Var: return {};
    case Kind::Lambda: return {true, {&t.child(0)}, 1};
    case Kind::App:
    case Kind::LazyApp:
    case Kind::Let:
    case Kind::Letrec: return {true, {&t.child(0), &t.child(1)}, 2};
    case Kind::UnOp:
    case Kind::BinOp:
    case Kind::IfThenElse: break;
  }
  return {false};
}

std::string labelOf(const Term& t) {
  switch (t.kind()) {
    case Kind::Op: return prettyOP(t.opcode());
    case Kind::Num: return t.number().get_str(10);
    case Kind::Var: return t.name();
    case Kind::Lambda: return "\\" + t.name();
    case Kind::App: return "@";
    case Kind::LazyApp: return "|@|";
    case Kind::Let: return "Let[" + t.name() + "]";
    case Kind::Letrec: return "Letrec[" + t.name() + "]=\\" + t.param() + ".";
    default: return {};
  }
}

SBBox oneChild(std::string label, SBBox c) {
  std::int32_t w = c.dx, h = c.dy;
  std::vector<SBBox> list;
  list.push_back(std::move(c));
  if (w >= h) return SBBox(w + 1, h, std::move(label), Dir::Vert, std::move(list));
  return SBBox(w, h + 1, std::move(label), Dir::Hor, std::move(list));
}

SBBox twoChildren(std::string label, SBBox p, SBBox q) {
  std::int32_t wh = p.dx + q.dx, hh = std::max(p.dy, q.dy) + 1;
  std::int32_t wv = std::max(p.dx, q.dx) + 1, hv = p.dy + q.dy;
  std::vector<SBBox> list;
  list.reserve(2);
  if (std::abs(wh - hh) < std::abs(wv - hv)) {
    list.push_back(std::move(p));
    list.push_back(std::move(q));
    return SBBox(wh, hh, std::move(label), Dir::Hor, std::move(list));
  }
  list.push_back(std::move(q));  // the second child in the node's own row
  list.push_back(std::move(p));
  return SBBox(wv, hv, std::move(label), Dir::Vert, std::move(list));
}

struct Frame {
  const Term* term;
  bool expanded;
};

}  // namespace

SBBox::SBBox(std::int32_t w, std::int32_t h, std::string t, Dir d, std::vector<SBBox> boxes)
    : dx(w), dy(h), txt(std::move(t)), dir(d), sbboxes(std::move(boxes)) {}

SBBox::SBBox(const SBBox& other) : dx(other.dx), dy(other.dy), txt(other.txt), dir(other.dir) {
  deep::copy(other.sbboxes, sbboxes, kids, shallow);
}

SBBox::SBBox(SBBox&& other) noexcept = default;

SBBox& SBBox::operator=(const SBBox& other) {
  SBBox copy(other);
  return *this = std::move(copy);
}

SBBox& SBBox::operator=(SBBox&& other) noexcept {
  dx = other.dx;
  dy = other.dy;
  txt = std::move(other.txt);
  dir = other.dir;
  std::vector<SBBox> old = std::move(sbboxes);  // released with work lists below
  sbboxes = std::move(other.sbboxes);
  deep::release(old, kids);
  return *this;
}

SBBox::~SBBox() { deep::release(sbboxes, kids); }

bool operator==(const SBBox& a, const SBBox& b) {
  return sameNode(a, b) && deep::equal(a.sbboxes, b.sbboxes, kids, sameNode);
}

std::optional<SBBox> sbbox(const Term& root) {
  if (!childrenOf(root).defined) return std::nullopt;
  std::vector<Frame> stack{{&root, false}};
  std::vector<SBBox> done;  // finished boxes waiting for their parent
  while (!stack.empty()) {
    Frame& top = stack.back();
    const Term& t = *top.term;
    Children children = childrenOf(t);
    if (!top.expanded && children.count > 0) {
      top.expanded = true;
      for (std::size_t i = children.count; i-- > 0;) {
        if (!childrenOf(*children.terms[i]).defined) return std::nullopt;
        stack.push_back({children.terms[i], false});
      }
      continue;
    }
    stack.pop_back();
    if (children.count == 0) {
      done.push_back(SBBox(1, 1, labelOf(t), Dir::Node, {}));
    } else if (children.count == 1) {
      SBBox c = std::move(done.back());
      done.pop_back();
      done.push_back(oneChild(labelOf(t), std::move(c)));
    } else {
      SBBox q = std::move(done.back());
      done.pop_back();
      SBBox p = std::move(done.back());
      done.pop_back();
      done.push_back(twoChildren(labelOf(t), std::move(p), std::move(q)));
    }
  }
  return std::move(done.back());
}

std::vector<double> headsOfsbboxes(double start, Dir d, const std::vector<SBBox>& boxes) {
  std::vector<double> heads;
  heads.reserve(boxes.size());
  double h = start;
  for (const SBBox& b : boxes) {
    heads.push_back(h);
    h = h + (d == Dir::Hor ? static_cast<double>(b.dx) : d == Dir::Vert ? static_cast<double>(b.dy) : 0.0);
  }
  return heads;
}

}  // namespace korvi
