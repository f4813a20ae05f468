#include "terms/eval.h"

#include <cassert>
#include <cstdint>
#include <vector>

#include "terms/rules.h"

namespace korvi {

namespace {

using rules::Decision;

// A node waiting for the step of a subterm.
struct Pending {
  Pending(const Term* n, const Decision& d)
      : node(n), kind(d.kind), first(d.first), second(d.second), nested(d.nested) {}
  const Term* node;
  Decision::Kind kind;
  std::int8_t first;
  std::int8_t second;
  Strategy nested;
  bool secondDue = false;  // Two: the first field is done, the second is next
  std::optional<Term> firstResult;
};

// Walks down to the subterms that a rule replaces with an explicit stack,
// so the depth of the term costs no native stack. Any absent nested step
// makes the whole step absent, so it returns at once.
std::optional<Term> reduce(const Term& root, Strategy strategy) {
  std::vector<Pending> path;
  const Term* cur = &root;
  Strategy s = strategy;
  for (;;) {
    Decision d = rules::decide(*cur, s);
    if (d.kind != Decision::Final) {
      path.emplace_back(cur, d);
      cur = &rules::field(*cur, d.first);
      s = d.nested;
      continue;
    }
    if (!d.result) return std::nullopt;
    Term result = std::move(*d.result);
    for (;;) {
      if (path.empty()) return result;
      Pending& p = path.back();
      if (p.kind == Decision::Two && !p.secondDue) {
        p.firstResult = std::move(result);
        p.secondDue = true;
        cur = &p.node->child(p.second);
        s = p.nested;
        break;
      }
      if (p.kind == Decision::One) {
        result = rules::plug(*p.node, p.first, std::move(result));
      } else {
        // The two fields stepped are adjacent: the operands of App or BinOp.
        assert(p.second == p.first + 1);
        Term both[] = {std::move(*p.firstResult), std::move(result)};
        result = withFields(*p.node, p.first, both);
      }
      path.pop_back();
    }
  }
}

}  // namespace

std::optional<Term> eval(const Term& t) { return reduce(t, Strategy::Sequential); }

std::optional<Term> evalPar(const Term& t) { return reduce(t, Strategy::Parallel); }

std::optional<Term> evalWith(const Term& t, Strategy s) { return reduce(t, s); }

}  // namespace korvi
