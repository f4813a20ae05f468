// ">>" in the real window: a forward run to the step limit, then the draw
// of the final state. Needs a display (scripts/bench.sh provides one).
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include "parser/convert.h"
#include "parser/program.h"
#include "ui/main_window.h"
#include "ui/simulator.h"
#include "ui/simulator_state.h"

namespace korvi {
namespace {

void settle() {
  gdk_display_sync(gdk_display_get_default());
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_window_process_all_updates();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// Resident memory of this process, in megabytes.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

double secondsOf(GtkWidget* button) {
  auto start = std::chrono::steady_clock::now();
  gtk_button_clicked(GTK_BUTTON(button));
  settle();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Counters: `refresh_ratio`, the run's time over that of one ">" at the
// limit (which refreshes the final term); `rss_mb_above_loaded`, resident
// memory after the run less that after the load.
void runForwardToLimit(benchmark::State& state, const std::string& program, double limit) {
  auto simulator = startSimulator(newMainWindow());
  const MainWindow& w = simulator->widgets;
  gtk_text_buffer_set_text(w.programBuffer, program.c_str(), -1);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(w.maxStepSpin), limit);
  settle();
  double run = 0;
  double above = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gtk_button_clicked(GTK_BUTTON(w.loadSeqButton));
    settle();
    double loaded = residentMegabytes();
    state.ResumeTiming();
    run = secondsOf(w.runForwardButton);
    state.PauseTiming();
    // Memory freed by an earlier run stays resident, so the first run counts.
    above = std::max(above, residentMegabytes() - loaded);
    state.ResumeTiming();
  }
  if (simulator->stateRef.step != limit) state.SkipWithError("the run stopped before the limit");
  double refresh = secondsOf(w.stepForwardButton);
  state.counters["steps"] = limit;
  state.counters["text_bytes"] =
      static_cast<double>(gtk_text_buffer_get_char_count(w.executionBuffer));
  state.counters["refresh_ms"] = refresh * 1000;
  state.counters["refresh_ratio"] = run / refresh;
  state.counters["rss_mb_above_loaded"] = above;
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

// A sum nested 33,000 levels deep, to the default limit.
void BM_RunNestedSum(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 33000; ++i) text += "(+ 1 ";
  text += "1" + std::string(33000, ')');
  runForwardToLimit(state, text, 2000);
}
BENCHMARK(BM_RunNestedSum)->Unit(benchmark::kMillisecond)->Iterations(3);

// Heap bytes the history of a run keeps per step, without the window.
void BM_HistoryBytesGrowingLetrec(benchmark::State& state) {
  Term program = convert(std::get<Term>(parseProgram("letrec f = \\n. + n (f (+ n 1)) in f 0")));
  double perStep = 0;
  for (auto _ : state) {
    SimulatorState loaded = loadedState(program, state.range(0), 1);
    std::size_t before = mallinfo2().uordblks;
    SimulatorState run = runToLimit(loaded);
    perStep = double(mallinfo2().uordblks - before) / state.range(0);
    if (run.step != state.range(0)) state.SkipWithError("the run stopped before the limit");
  }
  state.counters["bytes/step"] = perStep;
}
BENCHMARK(BM_HistoryBytesGrowingLetrec)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
