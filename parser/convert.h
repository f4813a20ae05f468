// Operator saturation: applications of an operator to exactly as many
// operands as it takes become operator nodes.
#pragma once

#include "terms/term.h"

namespace korvi {

// `not a` becomes UnOp, `op a b` with a binary op becomes BinOp; every other
// node keeps its constructor, its names and its place. Any depth: the walk
// uses an explicit stack. Subterms that do not change are shared.
Term convert(const Term& t);

}  // namespace korvi
