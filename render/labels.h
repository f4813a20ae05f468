// The label each node of a term shows in the tree and in the grid.
#pragma once

#include <string>

#include "terms/term.h"

namespace korvi {

// The tree writes "Let x" and "Letrec f=\x.", the grid "Let[x]" and
// "Letrec[f]=\x.": the marks around the bound name are all that differs.
struct NameMarks {
  const char* open;
  const char* close;
};

inline constexpr NameMarks treeMarks{" ", ""};
inline constexpr NameMarks gridMarks{"[", "]"};

// The node's own label: operators, numbers and names as they print, "\x"
// for an abstraction, "@" and "|@|" for applications, the operator of an
// operator node and "if-then-else" for a conditional.
std::string nodeLabel(const Term& t, NameMarks marks);

}  // namespace korvi
