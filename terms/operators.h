// The operators by the number of operands they take.
#pragma once

#include <array>
#include <cstddef>

#include "terms/term.h"

namespace korvi {

// Each array lists the opcodes that take that many operands. The rules consult op1 and op2 to tell
// Not from the binary operators such as Plus.
inline constexpr std::array<OPCode, 1> op1{OPCode::Not};
inline constexpr std::array<OPCode, 8> op2{OPCode::And,  OPCode::Or,      OPCode::Plus,
                                           OPCode::Mult, OPCode::Sub,     OPCode::Greater,
                                           OPCode::Less, OPCode::Equal};
inline constexpr std::array<OPCode, 1> op3{OPCode::If};

// A linear scan that can run in constant expressions. It gives false for any opcode absent from
// the list.
template <std::size_t N>
constexpr bool isMember(OPCode o, const std::array<OPCode, N>& list) {
  for (OPCode member : list)
    if (member == o) return true;
  return false;
}

}  // namespace korvi
