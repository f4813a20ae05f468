// The printer: terms as one line of display text, for reading only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terms/term.h"

namespace korvi {

// The text of an operator: "not", "and", "or", "+", "*", "-", ">", "<", "==", "if".
std::string prettyOP(OPCode o);

// The UTF-8 display text of a term. Any depth: the walk uses an explicit stack.
std::string pretty(const Term& t);

namespace detail {
// A piece of display text still to print: a fixed text, or a whole term.
struct PrintPiece {
  std::string_view text;
  const Term* term = nullptr;
};
}  // namespace detail

// Prints term after term into one text and one work stack that it keeps, so
// printing a run of big terms allocates only when a term outgrows all those
// before it. A fresh text a step, freed again, can make the C library hand
// the top of the heap back to the system and fault it in on the next step.
class Printer {
 public:
  // The text `pretty(t)` gives, valid until the next call.
  const std::string& print(const Term& t);

 private:
  std::string out_;
  std::vector<detail::PrintPiece> todo_;
};

}  // namespace korvi
