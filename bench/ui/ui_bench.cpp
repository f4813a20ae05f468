// ">>" in the real window: a forward run to the step limit, then the draw
// of the final state. Needs a display (scripts/bench.sh provides one).
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include "ui/main_window.h"
#include "ui/simulator.h"

namespace korvi {
namespace {

void settle() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_window_process_all_updates();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void runForwardToLimit(benchmark::State& state, const std::string& program, double limit) {
  auto simulator = startSimulator(newMainWindow());
  const MainWindow& w = simulator->widgets;
  gtk_text_buffer_set_text(w.programBuffer, program.c_str(), -1);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(w.maxStepSpin), limit);
  settle();
  for (auto _ : state) {
    state.PauseTiming();
    gtk_button_clicked(GTK_BUTTON(w.loadSeqButton));
    settle();
    state.ResumeTiming();
    gtk_button_clicked(GTK_BUTTON(w.runForwardButton));
    settle();
  }
  if (simulator->stateRef.step != limit) state.SkipWithError("the run stopped before the limit");
  state.counters["steps"] = limit;
  state.counters["text_bytes"] =
      static_cast<double>(gtk_text_buffer_get_char_count(w.executionBuffer));
}

// The self-application loop: the term stays the same at every step.
void BM_RunLoopMillion(benchmark::State& state) {
  runForwardToLimit(state, "(\\x. x x) (\\x. x x)", 1000000);
}
BENCHMARK(BM_RunLoopMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

// Recursions that never end and whose term grows with each call: by letrec,
// and by self-application.
void BM_RunGrowingLetrec(benchmark::State& state) {
  runForwardToLimit(state, "letrec f = \\n. + n (f (+ n 1)) in f 0", 20000);
}
BENCHMARK(BM_RunGrowingLetrec)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RunGrowingSelfApplication(benchmark::State& state) {
  runForwardToLimit(state, "(\\f. f f 0) (\\f. \\n. + n (f f (+ n 1)))", 20000);
}
BENCHMARK(BM_RunGrowingSelfApplication)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace korvi

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "ui_bench: Cannot initialize GUI.\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
