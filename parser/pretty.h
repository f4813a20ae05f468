// The printer: terms as one line of display text, for reading only.
#pragma once

#include <string>

#include "terms/term.h"

namespace korvi {

// The text of an operator: "not", "and", "or", "+", "*", "-", ">", "<", "==", "if".
std::string prettyOP(OPCode o);

// The UTF-8 display text of a term. Any depth: the walk uses an explicit stack.
std::string pretty(const Term& t);

}  // namespace korvi
