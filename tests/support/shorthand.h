// Short names for building terms in test tables.
#pragma once

#include <utility>

#include "terms/term.h"

namespace korvi::shorthand {

inline Term v(const char* x) { return Var(x); }
inline Term n(long k) { return Num(k); }
inline Term op(OPCode o) { return Op(o); }
inline Term app(Term f, Term a) { return App(std::move(f), std::move(a)); }
// The two arguments nest to the left, so app(f, a, b) is App(App(f, a), b), a curried application.
inline Term app(Term f, Term a, Term b) { return App(App(std::move(f), std::move(a)), std::move(b)); }
inline Term lam(const char* x, Term b) { return Lambda(x, std::move(b)); }
// Wraps the opcode in an Op leaf that becomes the operator child, ahead of both operands.
inline Term bin(OPCode o, Term a, Term b) { return BinOp(Op(o), std::move(a), std::move(b)); }

}  // namespace korvi::shorthand
