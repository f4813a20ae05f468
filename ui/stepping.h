// The actions that load the program and move through its reduction.
// Each ends by showing the new state, except a failed load and a return to
// the start with nothing to go back to.
#pragma once

#include <gtk/gtk.h>

#include "ui/simulator_state.h"
#include "ui/view_cells.h"

namespace korvi {

void switchStrategy(const mpz_class& strategy, SimulatorState& stateRef);

void loadProgram(GtkTextBuffer* programBuffer, GtkTextBuffer* executionBuffer, GtkLabel* stepLabel,
                 GtkSpinButton* maxStepSpin, SimulatorState& stateRef, GtkWidget* canvas,
                 ExposeHandler& exposeHandlerRef, double& zoomRef, Point& offsetRef,
                 DragAnchor& dragRef);

void stepForward(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
                 GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
                 const Point& offsetRef);

void stepBack(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
              GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
              const Point& offsetRef);

void runForward(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
                GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
                const Point& offsetRef);

void runBack(GtkTextBuffer* executionBuffer, GtkLabel* stepLabel, SimulatorState& stateRef,
             GtkWidget* canvas, ExposeHandler& exposeHandlerRef, const double& zoomRef,
             const Point& offsetRef);

}  // namespace korvi
