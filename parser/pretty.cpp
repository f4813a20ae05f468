#include "parser/pretty.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvi {

namespace {

using Piece = detail::PrintPiece;

// The pieces of a node's text, in text order. Until the first piece that is
// a term with fields of its own, the pieces go straight into the text; that
// piece and those after it wait on the work stack, the first on top.
class Pieces {
 public:
  Pieces(std::string& out, std::vector<Piece>& stack)
      : out_(out), stack_(stack), first_(stack.size()) {}
  Pieces& operator<<(std::string_view s) {
    if (direct())
      out_ += s;
    else
      stack_.push_back({s, nullptr});
    return *this;
  }
  Pieces& operator<<(const Term& t) {
    if (direct() && t.arity() == 0)
      leaf(t);
    else
      stack_.push_back({{}, &t});
    return *this;
  }
  // Puts the waiting pieces in stack order.
  void finish() {
    std::reverse(stack_.begin() + static_cast<std::ptrdiff_t>(first_), stack_.end());
  }

 private:
  bool direct() const { return stack_.size() == first_; }
  void leaf(const Term& t);

  std::string& out_;
  std::vector<Piece>& stack_;
  std::size_t first_;  // the stack's height before this node
};

std::string_view opText(OPCode o) {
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

// Writes the decimal digits of `n` at the end of `out`, with no string of its own.
void appendNumber(std::string& out, const mpz_class& n) {
  if (n.fits_slong_p()) {
    char digits[24];  // any long, sign and all
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n.get_si()).ptr);
    return;
  }
  std::size_t at = out.size();
  out.resize(at + mpz_sizeinbase(n.get_mpz_t(), 10) + 2);  // sign and terminator
  mpz_get_str(out.data() + at, 10, n.get_mpz_t());
  out.resize(at + std::strlen(out.data() + at));
}

void Pieces::leaf(const Term& t) {
  switch (t.kind()) {
    case Kind::Op: out_ += opText(t.opcode()); return;
    case Kind::Num: appendNumber(out_, t.number()); return;
    default: out_ += t.name(); return;
  }
}

// The pieces of the text of `t`; a leaf is its own one piece.
void expand(const Term& t, Pieces& p) {
  switch (t.kind()) {
    case Kind::Op:
    case Kind::Num:
    case Kind::Var: p << t; return;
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

// Appends the text of `t` to `out`, with `todo` as the work stack.
void printInto(const Term& t, std::string& out, std::vector<Piece>& todo) {
  todo.push_back({{}, &t});  // top of the stack is printed next
  while (!todo.empty()) {
    Piece next = todo.back();
    todo.pop_back();
    if (!next.term) {
      out += next.text;
      continue;
    }
    Pieces pieces(out, todo);
    expand(*next.term, pieces);
    pieces.finish();
  }
}

}  // namespace

std::string prettyOP(OPCode o) { return std::string(opText(o)); }

std::string pretty(const Term& t) {
  std::string out;
  std::vector<Piece> todo;
  printInto(t, out, todo);
  return out;
}

const std::string& Printer::print(const Term& t) {
  out_.clear();
  todo_.clear();  // not empty only after a walk that threw
  printInto(t, out_, todo_);
  return out_;
}

}  // namespace korvi
