#include "ui/simulator_state.h"

#include <utility>

#include "terms/eval.h"

namespace korvi {

SimulatorState initialState() { return {std::nullopt, History(), 0, 0, 1}; }

SimulatorState loadedState(Term program, mpz_class maxStep, mpz_class strategy) {
  return {std::move(program), History(), 0, std::move(maxStep), std::move(strategy)};
}

SimulatorState withStrategy(const SimulatorState& s, mpz_class strategy) {
  return {s.current, s.history, s.step, s.maxStep, std::move(strategy)};
}

std::optional<Term> nextTerm(const Term& t, const mpz_class& strategy) {
  return strategy == 1 ? eval(t) : evalPar(t);
}

SimulatorState advanced(const SimulatorState& s, Term next) {
  if (!s.current || s.step >= s.maxStep) return s;
  return {std::move(next), s.history.push(*s.current), s.step + 1, s.maxStep, s.strategy};
}

SimulatorState steppedBack(const SimulatorState& s) {
  if (!s.current || s.history.empty()) return s;
  return {s.history.front(), s.history.rest(), s.step - 1, s.maxStep, s.strategy};
}

SimulatorState rewound(const SimulatorState& s) {
  if (!s.current || s.history.empty()) return s;
  return {s.history.back(), History(), 0, s.maxStep, s.strategy};
}

SimulatorState runToLimit(const SimulatorState& s) {
  if (!s.current) return s;
  Term current = *s.current;
  History history = s.history;
  mpz_class step = s.step;
  while (step < s.maxStep) {
    std::optional<Term> next = nextTerm(current, s.strategy);
    if (!next) break;
    history = history.push(std::move(current));
    current = std::move(*next);
    ++step;
  }
  return {std::move(current), std::move(history), std::move(step), s.maxStep, s.strategy};
}

}  // namespace korvi
