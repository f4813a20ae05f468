// korvi-driver parse
// korvi-driver run seq|par N
//
// Reads a program from standard input. `parse` prints the dump and the
// display text of the converted term; `run` prints the display text of each
// term of the reduction, at most N steps, and how the run ended. A program
// that does not parse prints "error:" and the parse-error text.
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/pretty.h"
#include "parser/program.h"
#include "tests/driver/print_run.h"
#include "tests/support/dump.h"

namespace {

using namespace korvi;

int usage() {
  std::cerr << "usage: korvi-driver parse\n       korvi-driver run seq|par N\n";
  return 2;
}

std::optional<Term> parsed() {
  std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  ParseOutcome outcome = parseProgram(text);
  if (const std::string* error = std::get_if<std::string>(&outcome)) {
    std::cout << "error:\n" << *error << '\n';
    return std::nullopt;
  }
  return convert(std::get<Term>(outcome));
}

void printParse(const Term& t) {
  std::cout << "term: " << dump(t) << "\ntext: " << pretty(t) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "parse" && argc == 2) {
    if (auto t = parsed()) printParse(*t);
    return 0;
  }
  if (command == "run" && argc == 4) {
    std::string strategy = argv[2];
    char* end = nullptr;
    unsigned long limit = std::strtoul(argv[3], &end, 10);
    if ((strategy != "seq" && strategy != "par") || *end != '\0' || argv[3][0] == '\0' || argv[3][0] == '-')
      return usage();
    Strategy s = strategy == "par" ? Strategy::Parallel : Strategy::Sequential;
    if (auto t = parsed()) printRun(*t, s, limit, std::cout);
    return 0;
  }
  return usage();
}
