// Steps per second of the two reduction strategies.
#include <benchmark/benchmark.h>

#include "terms/eval.h"
#include "terms/machine.h"

namespace korvi {
namespace {

using Stepper = std::optional<Term> (*)(const Term&);

Term selfApplication() {
  Term w = Lambda("x", App(Var("x"), Var("x")));
  return App(w, w);
}

Term bin(OPCode o, Term a, Term b) { return BinOp(Op(o), std::move(a), std::move(b)); }

// letrec fact n = if n == 0 then 1 else n * fact (n - 1) in fact k
Term factorial(long k) {
  Term n = Var("n");
  Term body = IfThenElse(bin(OPCode::Equal, n, Num(0L)), Num(1L),
                         bin(OPCode::Mult, n, App(Var("fact"), bin(OPCode::Sub, n, Num(1L)))));
  return Letrec("fact", "n", body, App(Var("fact"), Num(k)));
}

// letrec sum n = if n == 0 then 0 else n + sum (n - 1) in sum k: the pending
// additions grow an operator chain k deep before it folds back.
Term growingSum(long k) {
  Term n = Var("n");
  Term body = IfThenElse(bin(OPCode::Equal, n, Num(0L)), Num(0L),
                         bin(OPCode::Plus, n, App(Var("sum"), bin(OPCode::Sub, n, Num(1L)))));
  return Letrec("sum", "n", body, App(Var("sum"), Num(k)));
}

Stepper stepperOf(const benchmark::State& state) { return state.range(0) == 0 ? &eval : &evalPar; }

void runToEnd(benchmark::State& state, const Term& program) {
  Stepper step = stepperOf(state);
  long steps = 0;
  for (auto _ : state) {
    Term t = program;
    while (std::optional<Term> next = step(t)) {
      t = std::move(*next);
      ++steps;
    }
    benchmark::DoNotOptimize(t);
  }
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

void BM_SelfApplication(benchmark::State& state) {
  Stepper step = stepperOf(state);
  Term t = selfApplication();
  for (auto _ : state) t = *step(t);
  state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfApplication)->ArgName("par")->Arg(0)->Arg(1);

void BM_Factorial20(benchmark::State& state) { runToEnd(state, factorial(20)); }
BENCHMARK(BM_Factorial20)->ArgName("par")->Arg(0)->Arg(1);

void BM_GrowingSum10000(benchmark::State& state) { runToEnd(state, growingSum(10000)); }
BENCHMARK(BM_GrowingSum10000)->ArgName("par")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One step at the bottom of an operator chain of the given depth: the cost
// follows the depth of the path that the step rebuilds.
void BM_StepAtDepth(benchmark::State& state) {
  Term t = App(Lambda("y", Var("y")), Num(0L));
  for (long i = 0; i < state.range(0); ++i) t = bin(OPCode::Plus, Num(1L), std::move(t));
  for (auto _ : state) benchmark::DoNotOptimize(eval(t));
}
BENCHMARK(BM_StepAtDepth)->RangeMultiplier(10)->Range(10, 100000);

// One step near the root of a term of growing size: the cost stays flat,
// since everything off the path is shared.
void BM_StepInLargeTerm(benchmark::State& state) {
  Term big = Num(0L);
  for (long i = 0; i < state.range(0); ++i) big = bin(OPCode::Plus, Num(1L), std::move(big));
  Term t = bin(OPCode::Plus, App(Lambda("y", Var("y")), Num(1L)), big);
  for (auto _ : state) benchmark::DoNotOptimize(eval(t));
}
BENCHMARK(BM_StepInLargeTerm)->RangeMultiplier(10)->Range(10, 100000);

// 1 + (1 + (... + (w w))): the self-application loops at the bottom of an
// operator chain of the given depth, so every step happens that deep.
Term loopAtDepth(long depth) {
  Term t = selfApplication();
  for (long i = 0; i < depth; ++i) t = bin(OPCode::Plus, Num(1L), std::move(t));
  return t;
}

void BM_EvalStepsAtDepth(benchmark::State& state) {
  Term t = loopAtDepth(state.range(0));
  for (auto _ : state) t = *eval(t);
  state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvalStepsAtDepth)->RangeMultiplier(10)->Range(100, 100000);

// The machine at the same depths: its cost per step stays flat.
void BM_MachineStepsAtDepth(benchmark::State& state) {
  Machine m(loopAtDepth(state.range(0)), Strategy::Sequential);
  m = *m.step();
  for (auto _ : state) m = *m.step();
  state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MachineStepsAtDepth)->RangeMultiplier(10)->Range(100, 100000);

// The machine on whole runs, against the step functions above.
void machineToEnd(benchmark::State& state, const Term& program) {
  Strategy s = state.range(0) == 0 ? Strategy::Sequential : Strategy::Parallel;
  long steps = 0;
  for (auto _ : state) {
    Machine m(program, s);
    while (std::optional<Machine> next = m.step()) {
      m = std::move(*next);
      ++steps;
    }
    benchmark::DoNotOptimize(m);
  }
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

void BM_MachineGrowingSum10000(benchmark::State& state) { machineToEnd(state, growingSum(10000)); }
BENCHMARK(BM_MachineGrowingSum10000)->ArgName("par")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvi

BENCHMARK_MAIN();
