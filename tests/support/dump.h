// A term written as its constructor and its fields, e.g. App(Var("f"), Num(1)).
#pragma once

#include <string>

#include "terms/term.h"

namespace korvi {

std::string dump(const Term& t);
const char* opcodeName(OPCode o);

}  // namespace korvi
