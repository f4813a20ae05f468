// Outcomes of parsing a whole program, in a form tests compare.
#pragma once

#include <string>
#include <string_view>

#include "parser/program.h"

namespace korvi::test {

// The dump of the parsed term, or "error:", a line feed and the parse-error text.
std::string outcomeOf(const ParseOutcome& outcome);

// The parse-error text of `text`, or "accepted: " and the term's dump.
std::string errorOf(std::string_view text);

// The term that `text` parses to; a parse error fails the test and gives
// the variable "?".
Term parsed(std::string_view text);

}  // namespace korvi::test
