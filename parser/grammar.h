// The grammar of program text.
#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "parser/combinators.h"
#include "terms/term.h"

namespace korvi {

// The nine words that are never names.
inline constexpr std::array<std::u32string_view, 9> reservedWords = {
    U"let", U"letrec", U"in", U"if", U"then", U"else", U"not", U"and", U"or"};

// A name as read: a stretch of the program text.
using NameText = std::u32string_view;

// An atom as read: a term, or a variable still held as its name in the text.
// A term is the list of its atoms, applied only where the term is used: a
// term that a form reads before it fails is thus never built, and lists
// remembered from one item on share their cells.
using Atom = std::variant<NameText, Term>;
using Spine = parsing::List<Atom>;

// The atoms applied to one another, left to right.
Term applied(const Spine& atoms);

// The parsers of the grammar, which refer to one another. A grammar holds no
// state of a run; it must stay in place while it runs.
struct Grammar {
  Grammar();
  Grammar(const Grammar&) = delete;
  Grammar& operator=(const Grammar&) = delete;

  parsing::Rule<Term> numP;
  parsing::Rule<Term> opcodeP;
  parsing::Rule<NameText> idP;
  parsing::Rule<Atom> varP;
  parsing::Rule<Term> lambP;
  parsing::Rule<Term> parenP;
  parsing::Rule<Term> ifP;
  parsing::Rule<Term> letP;
  parsing::Rule<Term> letrecP;
  parsing::Rule<Atom> atomP;
  parsing::Rule<Spine> termP;
  parsing::Rule<Term> progP;  // the whole program
};

}  // namespace korvi
