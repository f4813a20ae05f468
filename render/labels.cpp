/*
 * Maps a term's kind to the text its node shows, and wraps the bound name of Let and Letrec in the
 * caller's marks; the tree layout calls it with treeMarks.
 */
#include "render/labels.h"

#include "parser/pretty.h"

namespace korvi {

std::string nodeLabel(const Term& t, NameMarks marks) {
  switch (t.kind()) {
    case Kind::Op: return prettyOP(t.opcode());
    case Kind::Num: return t.number().get_str(10);
    case Kind::Var: return t.name();
    case Kind::Lambda: return "\\" + t.name();
    case Kind::App: return "@";
    case Kind::LazyApp: return "|@|";
    case Kind::Let: return "Let" + (marks.open + t.name() + marks.close);
    case Kind::Letrec:
      return "Letrec" + (marks.open + t.name() + marks.close) + "=\\" + t.param() + ".";
    case Kind::UnOp:
    // Field 0 of an operator node holds the operator itself, so its printed form becomes the
    // label.
    case Kind::BinOp: return pretty(t.child(0));
    case Kind::IfThenElse: return "if-then-else";
  }
  return {};
}

}  // namespace korvi
