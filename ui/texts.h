// Fixed texts of the window: the grammar help and the about box.
#pragma once

#include <string_view>

namespace korvi {

// The grammar shown by "Mostrar BNF"; a summary, not the parser's grammar.
extern const std::string_view bnfDesc;

// The text of the About box; its first line is the window title.
extern const std::string_view aboutText;

inline constexpr const char* windowTitle = "Simulador Linguagem Funcional - Untyped Korvi";

}  // namespace korvi
