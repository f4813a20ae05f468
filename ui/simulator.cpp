/*
 * Builds the window and all the state its handlers share into one Simulator, then connects each
 * GTK signal to its handler with the address of one context member as user data. The contexts hold
 * pointers to the cells stateRef, zoomRef, offsetRef, dragRef and exposeHandlerRef, so every
 * handler reads and writes the same values. Those addresses must stay fixed, so the Simulator
 * cannot be copied and is handed out through a unique_ptr. Its destructor destroys a window that
 * is still alive, so no handler runs after the contexts are gone.
 */
#include "ui/simulator.h"

#include "ui/canvas_events.h"
#include "ui/control_handlers.h"
#include "ui/refresh.h"

namespace korvi {

namespace {

void quitMainLoop(GtkWidget*, gpointer) { gtk_main_quit(); }

void connectHandlers(Simulator& s) {
  const MainWindow& w = s.widgets;
  g_signal_connect(w.canvas, "scroll_event", G_CALLBACK(canvasScrolled), &s.wheel);
  g_signal_connect(w.canvas, "key_press_event", G_CALLBACK(canvasKeyPressed), &s.keys);
  g_signal_connect(w.canvas, "button_press_event", G_CALLBACK(canvasButtonPressed), &s.press);
  g_signal_connect(w.canvas, "button_release_event", G_CALLBACK(canvasButtonReleased), &s.fit);
  g_signal_connect(w.canvas, "motion_notify_event", G_CALLBACK(canvasPointerMoved), &s.drag);
  g_signal_connect(w.showTreeToggle, "toggled", G_CALLBACK(toggleTreePane), &s.treeToggle);
  g_signal_connect(w.showBnfToggle, "toggled", G_CALLBACK(toggleSyntaxPane), &s.syntaxToggle);
  // Both load buttons share one LoadContext and differ only in the handler connected.
  g_signal_connect(w.loadSeqButton, "clicked", G_CALLBACK(loadSequential), &s.loads);
  g_signal_connect(w.loadParButton, "clicked", G_CALLBACK(loadParallel), &s.loads);
  // The four stepping buttons share one StepContext, so they act on the same state and refresh the
  // same views.
  g_signal_connect(w.stepBackButton, "clicked", G_CALLBACK(stepBackClicked), &s.steps);
  g_signal_connect(w.stepForwardButton, "clicked", G_CALLBACK(stepForwardClicked), &s.steps);
  g_signal_connect(w.runBackButton, "clicked", G_CALLBACK(runBackClicked), &s.steps);
  g_signal_connect(w.runForwardButton, "clicked", G_CALLBACK(runForwardClicked), &s.steps);
  g_signal_connect(w.exportPdfButton, "clicked", G_CALLBACK(exportTreePdfClicked), &s.pdfExport);
  g_signal_connect(w.openToolButton, "clicked", G_CALLBACK(openProgramFile), &s.files);
  g_signal_connect(w.saveToolButton, "clicked", G_CALLBACK(saveProgramFile), &s.files);
  g_signal_connect(w.aboutToolButton, "clicked", G_CALLBACK(showAbout), nullptr);
  g_signal_connect(w.mainWindow, "destroy", G_CALLBACK(quitMainLoop), nullptr);
}

}  // namespace

// Members are initialised in their declaration order in simulator.h. widgets comes first, as every
// context reads it, and the cells come before the contexts that point at them. loads is handed
// steps and fit, both declared before it.
Simulator::Simulator(GtkWidget* window)
    : widgets(buildWidgets(window)),
      stateRef(initialState()),
      zoomRef(1.0),
      offsetRef{0.0, 0.0},
      dragRef(Point{0.0, 0.0}),
      exposeHandlerRef(connectPlaceholder(widgets.canvas)),
      steps{widgets.executionBuffer, GTK_LABEL(widgets.stepLabel), &stateRef, widgets.canvas,
            &exposeHandlerRef, &zoomRef, &offsetRef},
      fit{widgets.canvas, &stateRef, &zoomRef, &offsetRef, &dragRef},
      loads{widgets.programBuffer, GTK_SPIN_BUTTON(widgets.maxStepSpin), steps, fit},
      wheel{widgets.canvas, &zoomRef},
      keys{steps, fit},
      press{widgets.canvas, &dragRef},
      drag{widgets.canvas, &zoomRef, &offsetRef, &dragRef},
      treeToggle{widgets.treePane, widgets.outerPaned},
      syntaxToggle{widgets.syntaxPane, widgets.outerPaned},
      files{GTK_WINDOW(widgets.mainWindow), widgets.programBuffer},
      pdfExport{&offsetRef, &stateRef, GTK_WINDOW(widgets.mainWindow)} {
  // GObject sets widgets.mainWindow to null when the window object goes away, which lets the
  // destructor tell whether there is still a window to destroy.
  g_object_add_weak_pointer(G_OBJECT(widgets.mainWindow),
                            reinterpret_cast<gpointer*>(&widgets.mainWindow));
  // Connected last, so no handler can fire before every context is built.
  connectHandlers(*this);
}

Simulator::~Simulator() {
  // The handlers point into this object: the window must not outlive it.
  if (widgets.mainWindow) {
    // Removed first because widgets.mainWindow ends with this object and must not be written to
    // afterwards.
    g_object_remove_weak_pointer(G_OBJECT(widgets.mainWindow),
                                 reinterpret_cast<gpointer*>(&widgets.mainWindow));
    // Without this, destroying the window here would emit destroy and stop gtk_main.
    g_signal_handlers_disconnect_by_func(widgets.mainWindow, gpointer(quitMainLoop), nullptr);
    gtk_widget_destroy(widgets.mainWindow);
  }
}

// show_all would also show the grammar pane, so the pane is hidden afterwards, not before.
std::unique_ptr<Simulator> startSimulator(GtkWidget* window) {
  auto simulator = std::make_unique<Simulator>(window);
  gtk_widget_show_all(simulator->widgets.mainWindow);
  gtk_widget_hide_all(simulator->widgets.syntaxPane);
  return simulator;
}

}  // namespace korvi
