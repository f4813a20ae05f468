// The test driver's run of a program whose term grows by a node a step,
// printed into /dev/null: the time and the page faults per megabyte printed
// must stay flat as the run, and so every line, grows longer.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <streambuf>
#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/program.h"
#include "tests/driver/print_run.h"

namespace {

using namespace korvi;

// f 0 = + 0 (+ 1 (+ 2 ...)): the term, and so each line, grows with every call.
const char* const kGrowing = "letrec f = \\n. + n (f (+ n 1)) in f 0";

// Passes every byte on to another buffer and counts them.
class CountingBuffer : public std::streambuf {
 public:
  explicit CountingBuffer(std::streambuf& to) : to_(to) {}
  long long bytes() const { return bytes_; }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    bytes_ += n;
    return to_.sputn(s, n);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++bytes_;
    return to_.sputc(traits_type::to_char_type(c));
  }
  int sync() override { return to_.pubsync(); }

 private:
  std::streambuf& to_;
  long long bytes_ = 0;
};

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void BM_DriverRunGrowing(benchmark::State& state) {
  Term program = convert(std::get<Term>(parseProgram(kGrowing)));
  std::ofstream devNull("/dev/null", std::ios::binary);
  CountingBuffer counted(*devNull.rdbuf());
  std::ostream out(&counted);
  long faults = minorFaults();
  for (auto _ : state) printRun(program, Strategy::Sequential, state.range(0), out);
  out.flush();
  faults = minorFaults() - faults;
  double megabytes = static_cast<double>(counted.bytes()) / 1e6;
  state.SetBytesProcessed(counted.bytes());
  state.counters["MB_per_run"] = megabytes / static_cast<double>(state.iterations());
  state.counters["s_per_MB"] =
      benchmark::Counter(megabytes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["faults_per_MB"] = static_cast<double>(faults) / megabytes;
}
BENCHMARK(BM_DriverRunGrowing)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
