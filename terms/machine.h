// A reduction machine that keeps the path from the root to the next redex.
//
// A state is an evaluation context, the frames from the root down to the
// focus, and the focus, the subterm where the last step happened. A step
// contracts at the focus and plugs the result back into the nearest frame,
// deciding again there and going down when the plugged field is not yet a
// value: only the part of the path that changes is visited. A step that
// contracts one redex therefore costs the same at any depth of the term
// (amortised: a value climbs back through each frame once). Under the
// parallel strategy a node whose two sides both step is reduced whole by the
// step function: that step walks the paths to every redex it contracts
// within the node, and costs in proportion to them, not to the depth above.
// The frames are a persistent list, shared by a state and the states stepped
// from it, so keeping every state of a run of N steps costs O(N) frames.
//
// Its terms are exactly those of `eval` and `evalPar`, step by step.
#pragma once

#include <cstdint>
#include <optional>

#include "terms/eval.h"
#include "terms/persistent_list.h"
#include "terms/term.h"

namespace korvi {

// A node on the path, with the field that holds the rest of the path (the
// hole) and the strategy in force at the node.
struct Frame {
  Term node;
  std::int8_t hole;
  Strategy strategy;
};

class Machine {
 public:
  // At the root of `t`, reducing under `s`.
  Machine(Term t, Strategy s) : focus_(std::move(t)), focusStrategy_(s), strategy_(s) {}

  // The state after one step; absent when no step applies (the term is a
  // value or stuck).
  std::optional<Machine> step() const;

  // The whole term, built by plugging the focus into every frame.
  Term term() const;

  Strategy strategy() const { return strategy_; }

 private:
  using Context = PersistentList<Frame>;
  Machine(Context c, Term focus, Strategy focusStrategy, Strategy s)
      : context_(std::move(c)), focus_(std::move(focus)), focusStrategy_(focusStrategy), strategy_(s) {}

  Context context_;  // innermost frame first
  Term focus_;
  Strategy focusStrategy_;  // the strategy in force at the focus
  Strategy strategy_;       // the strategy of the whole run
};

}  // namespace korvi
