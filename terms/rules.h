// The rules of one reduction step, node by node: which field or fields of a
// node a step reduces, or what the node contracts to. The step functions and
// the reduction machine both ask `decide`, so the rules live here alone.
#pragma once

#include <optional>

#include "terms/eval.h"
#include "terms/term.h"

namespace korvi::rules {

// A pseudo field: the condition of a lazy conditional
// LazyApp (LazyApp (App (Op If) c) t) e, three levels below its node.
inline constexpr int kLazyCondition = 3;

// No field of the node is known to hold a value.
inline constexpr int kNoneKnown = -1;

struct Decision {
  enum Kind { Final, One, Two } kind;
  std::optional<Term> result;  // Final: the contractum; absent for a value or a stuck node
  int first = 0;               // One, Two: the field stepped (first)
  int second = 0;              // Two: the field stepped second
  Strategy nested{};           // the strategy of the nested step(s)
};

// What node `t` asks of a step under strategy `s`. `known` names a field
// known to hold a value, which is then not walked again.
//
// The choice of the field to step depends only on the other fields and on
// whether that field is a value, never on what else it holds.
Decision decide(const Term& t, Strategy s, int known = kNoneKnown);

// Field `i` of `t`, `kLazyCondition` included.
const Term& field(const Term& t, int i);

// `t` with `c` in field `i`; `t` itself when `c` is already there.
Term plug(const Term& t, int i, Term c);

// Whether `t` is a value, when field `known` of `t` is known to be one. A
// partial application whose argument is known needs no walk down its spine.
bool valueKnowing(const Term& t, int known);

}  // namespace korvi::rules
