#include "terms/machine.h"

#include "terms/rules.h"

namespace korvi {

using rules::Decision;

std::optional<Machine> Machine::step() const {
  Context context = context_;
  Term focus = focus_;
  Strategy s = focusStrategy_;
  int known = rules::kNoneKnown;  // a field of `focus` known to hold a value
  for (;;) {
    // A value in a hole: the frame's node decides again, on the plugged term.
    if (!context.empty() && rules::valueKnowing(focus, known)) {
      const Frame& frame = context.front();
      focus = rules::plug(frame.node, frame.hole, std::move(focus));
      known = frame.hole;
      s = frame.strategy;
      context = context.rest();
      continue;
    }
    Decision d = rules::decide(focus, s, known);
    switch (d.kind) {
      case Decision::Final:
        if (!d.result) return std::nullopt;
        return Machine(std::move(context), std::move(*d.result), s, strategy_);
      case Decision::Two: {
        // Both sides step at once: the step function reduces this node.
        std::optional<Term> next = evalWith(focus, s);
        if (!next) return std::nullopt;
        return Machine(std::move(context), std::move(*next), s, strategy_);
      }
      case Decision::One: {
        Term child = rules::field(focus, d.first);
        context = context.push(Frame{std::move(focus), static_cast<std::int8_t>(d.first), s});
        focus = std::move(child);
        s = d.nested;
        known = rules::kNoneKnown;
      }
    }
  }
}

Term Machine::term() const {
  Term t = focus_;
  for (const Frame& frame : context_) t = rules::plug(frame.node, frame.hole, std::move(t));
  return t;
}

}  // namespace korvi
