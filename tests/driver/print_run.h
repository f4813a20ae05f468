// The driver's `run`: a reduction printed one term a line.
#pragma once

#include <ostream>

#include "terms/eval.h"
#include "terms/term.h"

namespace korvi {

// Writes "K: TEXT" for the start term (K = 0) and each term after a step, at
// most `limit` steps, then "end: limit", "end: value" or "end: stuck". Every
// line is printed into the one text kept for the whole run, so the run costs
// what it prints, however big its terms grow.
void printRun(Term program, Strategy s, unsigned long limit, std::ostream& out);

}  // namespace korvi
