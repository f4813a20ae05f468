// Values and one-step reduction under the sequential and parallel strategies.
#pragma once

#include <cstdint>
#include <optional>

#include "terms/term.h"

namespace korvi {

// The two reduction strategies: the step functions and the machine follow
// the same rules under either.
enum class Strategy : std::uint8_t { Sequential, Parallel };

// True for finished results: numbers, operator leaves, abstractions, a binary
// operator applied to one value, and `If` applied to a number.
bool value(const Term& t);

// One step of call-by-value, left-to-right reduction; absent for values and
// stuck terms.
std::optional<Term> eval(const Term& t);

// One step of the parallel strategy: both non-value sides of an application
// or binary operator node are stepped at once, and the step exists only when
// both can step.
std::optional<Term> evalPar(const Term& t);

// `eval` or `evalPar`, as the strategy says.
std::optional<Term> evalWith(const Term& t, Strategy s);

}  // namespace korvi
