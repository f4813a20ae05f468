// The state of the simulation and its pure transitions.
//
// A `SimulatorState` is never changed in place: each action builds a new
// value from the one it read and writes it back whole.
#pragma once

#include <optional>

#include <gmpxx.h>

#include "terms/machine.h"
#include "terms/term.h"
#include "ui/history.h"

namespace korvi {

struct SimulatorState {
  std::optional<Machine> current;  // absent before a successful load
  History history;                 // the states before `current`, most recent first
  mpz_class step;               // steps from the loaded term; equals history.size()
  mpz_class maxStep;            // the limit of forward steps, set by a load
  mpz_class strategy;           // 1 sequential, any other value parallel
};

// No term, no history, step 0, limit 0, sequential.
SimulatorState initialState();

// The program just loaded: step 0 of at most `maxStep`.
SimulatorState loadedState(Term program, mpz_class maxStep, mpz_class strategy);

SimulatorState withStrategy(const SimulatorState& s, mpz_class strategy);

// The term of the current state, built whole; absent with no current state.
std::optional<Term> currentTerm(const SimulatorState& s);

// One reduction step of `m` under the strategy; absent when none applies.
std::optional<Machine> nextState(const Machine& m, const mpz_class& strategy);

// `next` becomes current when the limit allows it; otherwise `s` unchanged.
SimulatorState advanced(const SimulatorState& s, Machine next);

// The previous term becomes current; `s` unchanged at the loaded term.
SimulatorState steppedBack(const SimulatorState& s);

// Back to the loaded term; only for a non-empty history.
SimulatorState rewound(const SimulatorState& s);

// Steps forward while a step applies and the limit allows, computing each
// step once.
SimulatorState runToLimit(const SimulatorState& s);

}  // namespace korvi
