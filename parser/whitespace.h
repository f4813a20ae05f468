// The white-space skip of the combinator library.
#pragma once

#include "parser/combinators.h"

namespace korvi::parsing {

constexpr bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Zero or more white-space characters; never fails. It expects "space" after
// white space it read, and "white space" where it read none.
inline auto whiteSpace() {
  return label(skipMany(label(satisfy(isWhiteSpace), Text::verbatim(U"space"))),
               Text::verbatim(U"white space"));
}

}  // namespace korvi::parsing
