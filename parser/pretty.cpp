#include "parser/pretty.h"

#include <string_view>
#include <vector>

namespace korvi {

namespace {

// A piece still to print: a fixed text, or a whole term.
struct Piece {
  std::string_view text;
  const Term* term = nullptr;
};

// Pieces of a term's text in order; terms among them are expanded later.
class Pieces {
 public:
  Pieces& operator<<(std::string_view s) {
    items_.push_back({s, nullptr});
    return *this;
  }
  Pieces& operator<<(const Term& t) {
    items_.push_back({{}, &t});
    return *this;
  }
  const std::vector<Piece>& items() const { return items_; }
  void clear() { items_.clear(); }

 private:
  std::vector<Piece> items_;
};

void application(Pieces& p, const Term& f, const Term& a) {
  Kind fk = f.kind();
  Kind ak = a.kind();
  if (fk == Kind::Var) {
    if (ak == Kind::Var) p << f << " " << a;
    else p << f << " (" << a << ")";
  } else if (fk == Kind::App) {
    if (ak == Kind::Lambda || ak == Kind::App) p << f << " (" << a << ")";
    else p << f << " " << a;
  } else {
    if (ak == Kind::Var) p << "(" << f << ") " << a;
    else p << "(" << f << ") (" << a << ")";
  }
}

// The operator field of an operator node is an Op leaf in every term of the
// system; anything else prints as its own display text.
void operatorField(Pieces& p, const Term& op) { p << op; }

// Writes leaves straight into `out`; for other nodes fills `p`.
void expand(const Term& t, std::string& out, Pieces& p) {
  switch (t.kind()) {
    case Kind::Op: out += prettyOP(t.opcode()); return;
    case Kind::Num: out += t.number().get_str(10); return;
    case Kind::Var: out += t.name(); return;
    case Kind::Lambda: p << "\\" << t.name() << "." << t.child(0); return;
    case Kind::App: application(p, t.child(0), t.child(1)); return;
    case Kind::LazyApp: p << "(lazyApp (" << t.child(0) << ") (" << t.child(1) << "))"; return;
    case Kind::Let: p << "(let [" << t.name() << "=" << t.child(0) << "] " << t.child(1) << ")"; return;
    case Kind::Letrec:
      p << "(letrec [" << t.name() << "=\\" << t.param() << "." << t.child(0) << "] " << t.child(1) << ")";
      return;
    case Kind::UnOp:
      p << "( ";
      operatorField(p, t.child(0));
      p << " " << t.child(1) << " )";
      return;
    case Kind::BinOp:
      p << "( " << t.child(1) << " ";
      operatorField(p, t.child(0));
      p << " " << t.child(2) << " )";
      return;
    case Kind::IfThenElse:
      p << "if " << t.child(0) << " then " << t.child(1) << " else " << t.child(2);
      return;
  }
}

}  // namespace

std::string prettyOP(OPCode o) {
  switch (o) {
    case OPCode::Not: return "not";
    case OPCode::And: return "and";
    case OPCode::Or: return "or";
    case OPCode::Plus: return "+";
    case OPCode::Mult: return "*";
    case OPCode::Sub: return "-";
    case OPCode::Greater: return ">";
    case OPCode::Less: return "<";
    case OPCode::Equal: return "==";
    case OPCode::If: return "if";
  }
  return "";
}

std::string pretty(const Term& t) {
  std::string out;
  std::vector<Piece> todo{{{}, &t}};  // top of the stack is printed next
  Pieces pieces;
  while (!todo.empty()) {
    Piece next = todo.back();
    todo.pop_back();
    if (!next.term) {
      out += next.text;
      continue;
    }
    pieces.clear();
    expand(*next.term, out, pieces);
    const auto& items = pieces.items();
    todo.insert(todo.end(), items.rbegin(), items.rend());
  }
  return out;
}

}  // namespace korvi
