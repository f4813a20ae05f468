/*
 * Button and key actions over the shared state. Each reads the widgets it needs, computes the next
 * SimulatorState with the pure transitions, writes it back into stateRef and redraws through
 * updateGUI. Loading parses the program text and fits zoom and offset to the new tree before the
 * first refresh. A parse error instead resets the state and puts the error message in the
 * execution view.
 */
#include "ui/stepping.h"

#include <cmath>
#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/program.h"
#include "ui/fit.h"
#include "ui/refresh.h"

namespace korvi {

namespace {

// Takes visible text only, as include_hidden_chars is FALSE; GTK's copy is freed once it is in the
// string.
std::string wholeText(GtkTextBuffer* buffer) {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result(text);
  g_free(text);
  return result;
}

}  // namespace

void switchStrategy(const mpz_class& strategy, SimulatorState& stateRef) {
  stateRef = withStrategy(stateRef, strategy);
}

void loadProgram(GtkTextBuffer* programBuffer, GtkTextBuffer* executionBuffer, GtkLabel* stepLabel,
                 GtkSpinButton* maxStepSpin, SimulatorState& stateRef, GtkWidget* canvas,
                 ExposeHandler& exposeHandlerRef, double& zoomRef, Point& offsetRef,
                 DragAnchor& dragRef) {
  std::string text = wholeText(programBuffer);
  // Read before stateRef is replaced, since both outcomes below overwrite it.
  mpz_class strategy = stateRef.strategy;
  // The spin value is floored for the limit: 12.7 gives 12.
  double limit = gtk_spin_button_get_value(maxStepSpin);
  ParseOutcome outcome = parseProgram(text);
  if (auto* error = std::get_if<std::string>(&outcome)) {
    // After an error the state is initialState: no term and limit 0, so stepping changes nothing
    // until a successful load.
    stateRef = initialState();
    gtk_text_buffer_set_text(executionBuffer, error->data(), static_cast<gint>(error->size()));
    return;
  }
  stateRef = loadedState(convert(std::get<Term>(outcome)), mpz_class(std::floor(limit)), strategy);
  // Zoom and offset are fitted before the refresh, so the first drawing of the new tree already
  // uses them.
  adjustZoom(canvas, stateRef, zoomRef, offsetRef, dragRef);
  updateGUI(executionBuffer, stepLabel, stateRef, canvas, exposeHandlerRef, zoomRef, offsetRef);
}

void stepForward(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
                 GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
                 const Point& offsetRef) {
  // Without a term, or when no reduction applies, the state stays as it is but the views are still
  // refreshed.
  if (stateRef.current) {
    if (std::optional<Machine> next = nextState(*stateRef.current, stateRef.strategy))
      stateRef = advanced(stateRef, std::move(*next));
  }
  updateGUI(executionBuffer, stepLabel, stateRef, canvas, exposeHandlerRef, zoomRef, offsetRef);
}

void stepBack(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
              GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
              const Point& offsetRef) {
  stateRef = steppedBack(stateRef);
  updateGUI(executionBuffer, stepLabel, stateRef, canvas, exposeHandlerRef, zoomRef, offsetRef);
}

// No event is handled while the run goes on, so a refresh per step would
// never be seen: the run steps the state alone and the window shows the
// final state once.
void runForward(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
                GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
                const Point& offsetRef) {
  stateRef = runToLimit(stateRef);
  updateGUI(executionBuffer, stepLabel, stateRef, canvas, exposeHandlerRef, zoomRef, offsetRef);
}

void runBack(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
             GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
             const Point& offsetRef) {
  // Nothing to rewind, so it returns without a refresh.
  if (stateRef.history.empty() || !stateRef.current) return;
  stateRef = rewound(stateRef);
  updateGUI(executionBuffer, stepLabel, stateRef, canvas, exposeHandlerRef, zoomRef, offsetRef);
}

}  // namespace korvi
