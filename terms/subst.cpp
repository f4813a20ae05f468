#include "terms/subst.h"

#include <unordered_map>
#include <unordered_set>

#include "terms/deep_stack.h"

namespace korvi {

namespace {

// `m` without `x`; `m` itself when it has no `x`, so a binder copies the map
// only when it hides one of its names.
const Subst& without(const Subst& m, const Name& x, Subst& storage) {
  if (m.find(x) == m.end()) return m;
  storage = m;
  storage.erase(x);
  return storage;
}

Term subsIn(const Subst& m, const Term& t) {
  if (m.empty()) return t;
  return withDeepStack([&]() -> Term {
    switch (t.kind()) {
      case Kind::Op:
      case Kind::Num: return t;
      case Kind::Var: {
        auto hit = m.find(t.name());
        return hit == m.end() ? t : hit->second;
      }
      case Kind::Lambda: {
        Subst inner;
        return rebuild(t, subsIn(without(m, t.name(), inner), t.child(0)));
      }
      case Kind::Let: {
        Subst inner;
        return rebuild(t, subsIn(m, t.child(0)), subsIn(without(m, t.name(), inner), t.child(1)));
      }
      case Kind::Letrec: {
        Subst scope, body;
        const Subst& noF = without(m, t.name(), scope);
        return rebuild(t, subsIn(without(noF, t.param(), body), t.child(0)),
                       subsIn(noF, t.child(1)));
      }
      case Kind::App:
      case Kind::LazyApp:
      case Kind::UnOp: return rebuild(t, subsIn(m, t.child(0)), subsIn(m, t.child(1)));
      case Kind::BinOp:
      case Kind::IfThenElse:
        return rebuild(t, subsIn(m, t.child(0)), subsIn(m, t.child(1)), subsIn(m, t.child(2)));
    }
    return t;
  });
}

// Collects free variables depth first; `bound` counts the binders in scope.
class FreeVariables {
 public:
  std::vector<Name> run(const Term& t) {
    visit(t);
    return std::move(out_);
  }

 private:
  void visit(const Term& t) {
    withDeepStack([&] {
      switch (t.kind()) {
        case Kind::Op:
        case Kind::Num: return;
        case Kind::Var:
          if (bound_.count(t.name()) == 0 && seen_.insert(t.name()).second) out_.push_back(t.name());
          return;
        case Kind::Lambda: return under({&t.name()}, t.child(0));
        case Kind::Let:
          visit(t.child(0));
          return under({&t.name()}, t.child(1));
        case Kind::Letrec:
          under({&t.name(), &t.param()}, t.child(0));
          return under({&t.name()}, t.child(1));
        default:
          for (int i = 0; i < t.arity(); ++i) visit(t.child(i));
      }
    });
  }

  void under(std::initializer_list<const Name*> names, const Term& body) {
    for (const Name* x : names) ++bound_[*x];
    visit(body);
    for (const Name* x : names) {
      auto it = bound_.find(*x);
      if (--it->second == 0) bound_.erase(it);
    }
  }

  std::unordered_map<Name, int> bound_;
  std::unordered_set<Name> seen_;
  std::vector<Name> out_;
};

}  // namespace

Term subs(const Subst& m, const Term& t) { return subsIn(m, t); }

std::vector<Name> fv(const Term& t) { return FreeVariables().run(t); }

}  // namespace korvi
