/*
 * Steps a Machine at most limit times, printing every term through one Printer, then reports why
 * the run stopped.
 */
#include "tests/driver/print_run.h"

#include <optional>
#include <utility>

#include "parser/pretty.h"
#include "terms/machine.h"

namespace korvi {

namespace {

// A pending next step means the limit cut the run short. Otherwise the last term ends as a value
// or as stuck.
const char* ending(const std::optional<Machine>& next, const Machine& last) {
  if (next) return "limit";
  return value(last.term()) ? "value" : "stuck";
}

}  // namespace

void printRun(Term program, Strategy s, unsigned long limit, std::ostream& out) {
  Printer printer;
  Machine m(std::move(program), s);
  out << "0: " << printer.print(m.term()) << '\n';
  std::optional<Machine> next = m.step();
  for (unsigned long k = 1; k <= limit && next; ++k) {
    m = std::move(*next);
    out << k << ": " << printer.print(m.term()) << '\n';
    next = m.step();
  }
  out << "end: " << ending(next, m) << '\n';
}

}  // namespace korvi
