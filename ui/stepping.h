// The actions that load the program and move through its reduction.
// Each ends by showing the new state, except a failed load and a return to
// the start with nothing to go back to.
#pragma once

#include "ui/contexts.h"

namespace korvi {

void switchStrategy(const mpz_class& strategy, SimulatorState& stateRef);

void loadProgram(const LoadContext& c);

void stepForward(const StepContext& c);
void stepBack(const StepContext& c);
void runForward(const StepContext& c);
void runBack(const StepContext& c);

}  // namespace korvi
