/*
 * Pure transitions over SimulatorState: each function reads a state and returns a new one, or
 * returns the same state when its move does not apply. History acts as a stack of earlier
 * machines. A forward step pushes onto it, steppedBack pops from it and rewound empties it.
 */
#include "ui/simulator_state.h"

#include <utility>


namespace korvi {

SimulatorState initialState() { return {std::nullopt, History(), 0, 0, 1}; }

namespace {

Strategy strategyOf(const mpz_class& strategy) {
  // Any value but 1 means parallel, so 0 or 2 both give Strategy::Parallel.
  return strategy == 1 ? Strategy::Sequential : Strategy::Parallel;
}

}  // namespace

SimulatorState loadedState(Term program, mpz_class maxStep, mpz_class strategy) {
  Machine start(std::move(program), strategyOf(strategy));
  return {std::move(start), History(), 0, std::move(maxStep), std::move(strategy)};
}

SimulatorState withStrategy(const SimulatorState& s, mpz_class strategy) {
  return {s.current, s.history, s.step, s.maxStep, std::move(strategy)};
}

std::optional<Term> currentTerm(const SimulatorState& s) {
  if (!s.current) return std::nullopt;
  return s.current->term();
}

// A state reached under the other strategy starts afresh from its term.
std::optional<Machine> nextState(const Machine& m, const mpz_class& strategy) {
  Strategy wanted = strategyOf(strategy);
  if (m.strategy() != wanted) return Machine(m.term(), wanted).step();
  return m.step();
}

SimulatorState advanced(const SimulatorState& s, Machine next) {
  // With step 5 and maxStep 5, next is dropped and s is returned as it is.
  if (!s.current || s.step >= s.maxStep) return s;
  return {std::move(next), s.history.push(*s.current), s.step + 1, s.maxStep, s.strategy};
}

SimulatorState steppedBack(const SimulatorState& s) {
  if (!s.current || s.history.empty()) return s;
  return {s.history.front(), s.history.rest(), s.step - 1, s.maxStep, s.strategy};
}

SimulatorState rewound(const SimulatorState& s) {
  if (!s.current || s.history.empty()) return s;
  // back() is the oldest entry, the machine as it was right after the load.
  return {s.history.back(), History(), 0, s.maxStep, s.strategy};
}

SimulatorState runToLimit(const SimulatorState& s) {
  if (!s.current) return s;
  Machine current = *s.current;
  History history = s.history;
  mpz_class step = s.step;
  // Stops at the first absent step or at the limit. From step 1 with limit 4 and a term two steps
  // from its last reduction, it ends at step 3.
  while (step < s.maxStep) {
    std::optional<Machine> next = nextState(current, s.strategy);
    if (!next) break;
    history = history.push(std::move(current));
    current = std::move(*next);
    ++step;
  }
  return {std::move(current), std::move(history), std::move(step), s.maxStep, s.strategy};
}

}  // namespace korvi
