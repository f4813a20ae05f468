// Parse throughput, the cost of remembering outcomes, and whole programs
// parsed and run under both strategies.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/program.h"
#include "terms/eval.h"

namespace {

using namespace korvi;

// A program of mixed forms of about `bytes` bytes: one application whose
// arguments are parenthesised conditionals, lets, letrecs, abstractions,
// operator applications, numbers and names.
std::string mixedProgram(std::size_t bytes) {
  static const char* const pieces[] = {
      "(if > n 0 then * n 2 else - 0 n) ",
      "(let y = + x 1 in * y y) ",
      "(letrec f = \\k. if == k 0 then 1 else * k (f (- k 1)) in f 5) ",
      "(\\a b c. a (b c)) ",
      "12345678901234567890 ",
      "longer_name_42 ",
      "(&& (not p) (|| q r)) ",
      "-17 ",
  };
  std::string text = "f ";
  for (std::size_t i = 0; text.size() < bytes; ++i) text += pieces[i % 8];
  return text;
}

std::string atomChain(long n) {
  std::string text = "x";
  for (long i = 1; i < n; ++i) text += " x";
  return text;
}

std::string iffyChain(long n) {
  std::string text = "f";
  for (long i = 0; i < n; ++i) text += " iffy";
  return text;
}

// + 1 (+ 1 (... x)) as the parser gives it, before saturation: n operator
// applications nested n levels deep.
Term unsaturatedChain(long n) {
  Term t = Var("x");
  for (long i = 0; i < n; ++i) t = App(App(Op(OPCode::Plus), Num(1)), std::move(t));
  return t;
}

template <class Parse>
void parseThroughput(benchmark::State& state, const std::string& text, Parse parse) {
  for (auto _ : state) {
    ParseOutcome outcome = parse(text);
    if (!std::holds_alternative<Term>(outcome)) state.SkipWithError("program did not parse");
    benchmark::DoNotOptimize(outcome);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseMixed(benchmark::State& state) {
  parseThroughput(state, mixedProgram(state.range(0)), parseProgram);
}
BENCHMARK(BM_ParseMixed)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_ParseMixedWithoutMemo(benchmark::State& state) {
  parseThroughput(state, mixedProgram(state.range(0)), parseProgramWithoutMemo);
}
BENCHMARK(BM_ParseMixedWithoutMemo)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_ParseAtomChain(benchmark::State& state) {
  parseThroughput(state, atomChain(state.range(0)), parseProgram);
}
BENCHMARK(BM_ParseAtomChain)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ParseAtomChainWithoutMemo(benchmark::State& state) {
  parseThroughput(state, atomChain(state.range(0)), parseProgramWithoutMemo);
}
BENCHMARK(BM_ParseAtomChainWithoutMemo)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// f iffy ... iffy: every name is first tried as a conditional.
void BM_Convert(benchmark::State& state) {
  Term t = unsaturatedChain(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(convert(t));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Convert)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ParseIffy(benchmark::State& state) {
  parseThroughput(state, iffyChain(state.range(0)), parseProgram);
}
BENCHMARK(BM_ParseIffy)->Arg(10)->Arg(20)->Arg(40)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Without the memo the time doubles with each name: only small n finish.
void BM_ParseIffyWithoutMemo(benchmark::State& state) {
  parseThroughput(state, iffyChain(state.range(0)), parseProgramWithoutMemo);
}
BENCHMARK(BM_ParseIffyWithoutMemo)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

// Steps per second of a whole program, parsed and converted once.
void runProgram(benchmark::State& state, const char* program) {
  ParseOutcome parsed = parseProgram(program);
  if (!std::holds_alternative<Term>(parsed)) {
    state.SkipWithError("program did not parse");
    return;
  }
  Term start = convert(std::get<Term>(parsed));
  auto step = state.range(0) == 0 ? &eval : &evalPar;
  long steps = 0;
  for (auto _ : state) {
    Term t = start;
    while (auto next = step(t)) {
      t = std::move(*next);
      ++steps;
    }
    benchmark::DoNotOptimize(t);
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.SetLabel(state.range(0) == 0 ? "seq" : "par");
}

const char* const kFactorial20 = "letrec fact = \\n. if == n 0 then 1 else * n (fact (- n 1)) in fact 20";
const char* const kFactorial200 = "letrec fact = \\n. if == n 0 then 1 else * n (fact (- n 1)) in fact 200";
const char* const kFib20 = "letrec fib = \\n. if < n 2 then n else + (fib (- n 1)) (fib (- n 2)) in fib 20";
// (\x. x x) (\x. x x) never ends: a fixed number of steps per iteration.
const char* const kLoop = "(\\x. x x) (\\x. x x)";

void BM_RunFactorial20(benchmark::State& state) { runProgram(state, kFactorial20); }
void BM_RunFactorial200(benchmark::State& state) { runProgram(state, kFactorial200); }
void BM_RunFib20(benchmark::State& state) { runProgram(state, kFib20); }
BENCHMARK(BM_RunFactorial20)->Arg(0)->Arg(1);
BENCHMARK(BM_RunFactorial200)->Arg(0)->Arg(1);
BENCHMARK(BM_RunFib20)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RunSelfApplication(benchmark::State& state) {
  Term start = convert(std::get<Term>(parseProgram(kLoop)));
  auto step = state.range(0) == 0 ? &eval : &evalPar;
  constexpr long kSteps = 100000;
  for (auto _ : state) {
    Term t = start;
    for (long i = 0; i < kSteps; ++i) t = *step(t);
    benchmark::DoNotOptimize(t);
  }
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(kSteps * state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(state.range(0) == 0 ? "seq" : "par");
}
BENCHMARK(BM_RunSelfApplication)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
