// The whole-program parser, as the window uses it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "terms/term.h"

namespace korvi {

// The term, or the parse-error display text.
using ParseOutcome = std::variant<Term, std::string>;

// progP over the whole text, with an empty source name; invalid UTF-8 bytes
// read as U+FFFD.
ParseOutcome parseProgram(std::string_view utf8Text);

// The same without remembering outcomes: slow on some texts; for measuring.
ParseOutcome parseProgramWithoutMemo(std::string_view utf8Text);

}  // namespace korvi
