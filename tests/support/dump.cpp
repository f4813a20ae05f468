/*
 * Writes a term as its constructor name followed by its fields in parentheses, recursing into
 * children. Each level runs inside withDeepStack.
 */
#include "tests/support/dump.h"

#include "parser/deep_stack.h"

namespace korvi {

namespace {

const char* kindName(Kind k) {
  static const char* const names[] = {"Op",     "Num",    "Var",  "Lambda", "App",       "LazyApp",
                                      "Let",    "Letrec", "UnOp", "BinOp",  "IfThenElse"};
  // Indexed by the enum's value, so the order here must match the declaration order of Kind.
  return names[static_cast<int>(k)];
}

void quoted(std::string& out, const Name& x) {
  out += '"';
  for (char c : x) {
    // A quote or backslash inside a name is preceded by a backslash, so a name like a"b is written
    // as "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

void write(std::string& out, const Term& t) {
  withDeepStack([&] {
    out += kindName(t.kind());
    out += '(';
    switch (t.kind()) {
      case Kind::Op: out += opcodeName(t.opcode()); break;
      case Kind::Num: out += t.number().get_str(); break;
      case Kind::Var: quoted(out, t.name()); break;
      default:
        // Binders write their bound name first, and a Letrec also writes its parameter. The
        // children follow in arity order.
        if (t.kind() == Kind::Lambda || t.kind() == Kind::Let || t.kind() == Kind::Letrec) {
          quoted(out, t.name());
          out += ", ";
        }
        if (t.kind() == Kind::Letrec) {
          quoted(out, t.param());
          out += ", ";
        }
        for (int i = 0; i < t.arity(); ++i) {
          if (i > 0) out += ", ";
          write(out, t.child(i));
        }
    }
    out += ')';
  });
}

}  // namespace

const char* opcodeName(OPCode o) {
  static const char* const names[] = {"Not",     "And",  "Or",    "Plus",  "Mult",
                                      "Sub",     "Greater", "Less", "Equal", "If"};
  // Indexed by the enum's value, so the order here must match the declaration order of OPCode.
  return names[static_cast<int>(o)];
}

std::string dump(const Term& t) {
  std::string out;
  write(out, t);
  return out;
}

}  // namespace korvi
