#include "ui/stepping.h"

#include <cmath>
#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/program.h"
#include "ui/fit.h"
#include "ui/refresh.h"
#include "ui/text_buffer.h"

namespace korvi {

void switchStrategy(const mpz_class& strategy, SimulatorState& stateRef) {
  stateRef = withStrategy(stateRef, strategy);
}

void loadProgram(const LoadContext& c) {
  SimulatorState& stateRef = *c.step.stateRef;
  std::string text = bufferText(c.programBuffer);
  mpz_class strategy = stateRef.strategy;
  double limit = gtk_spin_button_get_value(c.maxStepSpin);
  ParseOutcome outcome = parseProgram(text);
  if (auto* error = std::get_if<std::string>(&outcome)) {
    stateRef = initialState();
    gtk_text_buffer_set_text(c.step.executionBuffer, error->data(),
                             static_cast<gint>(error->size()));
    return;
  }
  stateRef = loadedState(convert(std::get<Term>(outcome)), mpz_class(std::floor(limit)), strategy);
  adjustZoom(c.fit);
  updateGUI(c.step);
}

void stepForward(const StepContext& c) {
  SimulatorState& stateRef = *c.stateRef;
  if (stateRef.current) {
    if (std::optional<Machine> next = nextState(*stateRef.current, stateRef.strategy))
      stateRef = advanced(stateRef, std::move(*next));
  }
  updateGUI(c);
}

void stepBack(const StepContext& c) {
  *c.stateRef = steppedBack(*c.stateRef);
  updateGUI(c);
}

// No event is handled while the run goes on, so a refresh per step would
// never be seen: the run steps the state alone and the window shows the
// final state once.
void runForward(const StepContext& c) {
  *c.stateRef = runToLimit(*c.stateRef);
  updateGUI(c);
}

void runBack(const StepContext& c) {
  SimulatorState& stateRef = *c.stateRef;
  if (stateRef.history.empty() || !stateRef.current) return;
  stateRef = rewound(stateRef);
  updateGUI(c);
}

}  // namespace korvi
