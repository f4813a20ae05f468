// Values and one-step reduction under the sequential and parallel strategies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "terms/term.h"

namespace korvi {

inline constexpr std::array<OPCode, 1> op1{OPCode::Not};
inline constexpr std::array<OPCode, 8> op2{OPCode::And,  OPCode::Or,      OPCode::Plus,
                                           OPCode::Mult, OPCode::Sub,     OPCode::Greater,
                                           OPCode::Less, OPCode::Equal};
inline constexpr std::array<OPCode, 1> op3{OPCode::If};

template <std::size_t N>
constexpr bool isMember(OPCode o, const std::array<OPCode, N>& list) {
  for (OPCode member : list)
    if (member == o) return true;
  return false;
}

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
