#include "terms/subst.h"

#include <unordered_map>
#include <unordered_set>

#include <memory>
#include <optional>
#include <span>

namespace korvi {

namespace {

// `m` without `x`, or nullptr when `m` has no `x` (then `m` itself serves).
std::unique_ptr<Subst> without(const Subst& m, const Name& x) {
  if (m.find(x) == m.end()) return nullptr;
  auto rest = std::make_unique<Subst>(m);
  rest->erase(x);
  return rest;
}

// A node whose fields are being substituted into; `scoped` owns the map of
// the field under way when its binder hides a name of the node's map.
struct SubsFrame {
  SubsFrame(const Term* t, const Subst* m) : term(t), map(m) {}
  const Term* term;
  const Subst* map;
  int next = 0;
  std::unique_ptr<Subst> scoped;
};

// The map that field `i` of the frame's node sees.
const Subst* fieldMap(SubsFrame& f, int i) {
  const Term& t = *f.term;
  bool hidesName = t.kind() == Kind::Lambda || (t.kind() == Kind::Let && i == 1) ||
                   t.kind() == Kind::Letrec;
  if (!hidesName) return f.map;
  f.scoped = without(*f.map, t.name());
  if (t.kind() == Kind::Letrec && i == 0) {
    auto noParam = without(f.scoped ? *f.scoped : *f.map, t.param());
    if (noParam) f.scoped = std::move(noParam);
  }
  return f.scoped ? f.scoped.get() : f.map;
}

// Result for a field that needs no frame: an empty map or a leaf.
std::optional<Term> direct(const Subst& m, const Term& t) {
  if (m.empty()) return t;
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num: return t;
    case Kind::Var: {
      auto hit = m.find(t.name());
      return hit == m.end() ? t : hit->second;
    }
    default: return std::nullopt;
  }
}

// Post-order walk with explicit stacks: frames of the nodes under way and
// the finished fields waiting for their node to be rebuilt.
Term substitute(const Subst& m, const Term& root) {
  if (std::optional<Term> leaf = direct(m, root)) return *leaf;
  std::vector<SubsFrame> frames;
  std::vector<Term> done;
  frames.emplace_back(&root, &m);
  for (;;) {
    SubsFrame& f = frames.back();
    if (f.next < f.term->arity()) {
      int i = f.next++;
      const Subst* fm = fieldMap(f, i);
      const Term& field = f.term->child(i);
      if (std::optional<Term> leaf = direct(*fm, field)) {
        done.push_back(std::move(*leaf));
      } else {
        frames.emplace_back(&field, fm);
      }
      continue;
    }
    auto first = done.end() - f.term->arity();
    Term r = withFields(*f.term, 0, std::span<Term>(first, done.end()));
    done.erase(first, done.end());
    frames.pop_back();
    if (frames.empty()) return r;
    done.push_back(std::move(r));
  }
}

// Free variables, depth first with an explicit stack. Binders push the
// names they bind before their scope and take them back after it.
class FreeVariables {
 public:
  std::vector<Name> run(const Term& root) {
    todo_.push_back({Visit, &root, 0});
    while (!todo_.empty()) {
      Item item = todo_.back();
      todo_.pop_back();
      switch (item.action) {
        case Visit: visit(*item.term); break;
        case Bind: scope(*item.term, item.names, +1); break;
        case Unbind: scope(*item.term, item.names, -1); break;
      }
    }
    return std::move(out_);
  }

 private:
  enum Action { Visit, Bind, Unbind };
  // `names`: 1 binds the node's name, 2 also its parameter (Letrec body).
  struct Item {
    Action action;
    const Term* term;
    int names;
  };

  // Pushed in reverse: the stack pops them in reading order.
  void visit(const Term& t) {
    switch (t.kind()) {
      case Kind::Op:
      case Kind::Num: return;
      case Kind::Var:
        if (bound_.count(t.name()) == 0 && seen_.insert(t.name()).second) out_.push_back(t.name());
        return;
      case Kind::Lambda: return under(t, 1, t.child(0));
      case Kind::Let:
        under(t, 1, t.child(1));
        todo_.push_back({Visit, &t.child(0), 0});
        return;
      case Kind::Letrec:
        under(t, 1, t.child(1));
        under(t, 2, t.child(0));
        return;
      default:
        for (int i = t.arity() - 1; i >= 0; --i) todo_.push_back({Visit, &t.child(i), 0});
    }
  }

  void under(const Term& binder, int names, const Term& body) {
    todo_.push_back({Unbind, &binder, names});
    todo_.push_back({Visit, &body, 0});
    todo_.push_back({Bind, &binder, names});
  }

  void scope(const Term& binder, int names, int delta) {
    count(binder.name(), delta);
    if (names == 2) count(binder.param(), delta);
  }

  void count(const Name& x, int delta) {
    int& n = bound_[x];
    n += delta;
    if (n == 0) bound_.erase(x);
  }

  std::vector<Item> todo_;
  std::unordered_map<Name, int> bound_;
  std::unordered_set<Name> seen_;
  std::vector<Name> out_;
};

}  // namespace

Term subs(const Subst& m, const Term& t) { return substitute(m, t); }

std::vector<Name> fv(const Term& t) { return FreeVariables().run(t); }

}  // namespace korvi
