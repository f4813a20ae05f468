/*
 * Builds the grammar of a small lambda language: numbers, operators, names, lambdas, parentheses,
 * if, let and letrec are each read as an atom, and a term is read as a whitespace-separated list
 * of atoms. Rules are referred to through refTo before they are defined, which is how the forms
 * nest inside one another. A term stays a Spine of atoms until `applied` folds it into left-nested
 * applications, so only the forms that succeed build terms.
 */
#include "parser/grammar.h"

#include <glib.h>

#include <algorithm>
#include <vector>

#include "parser/code_points.h"
#include "parser/whitespace.h"

namespace korvi {

using namespace parsing;

namespace {

// Memo slots: the outcomes of a term's atom list from each of its items, and
// of the rest of a name from each of its characters. With these, text that a
// failed form read is read again at no cost, and a parse is linear in the
// length of the text.
constexpr MemoSlot kTermTails = 0;
constexpr MemoSlot kNameTails = 1;

// Accepts any code point in one of the five Unicode letter categories, so names may use non-Latin
// scripts; marks and non-ASCII digits do not count as letters.
bool isLetter(char32_t c) {
  switch (g_unichar_type(c)) {
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER: return true;
    default: return false;
  }
}

// Only ASCII 0 to 9, so `decimal` only ever sees ASCII.
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// An exact match against the nine words, so "lets" is not reserved.
bool isReserved(NameText name) {
  return std::find(reservedWords.begin(), reservedWords.end(), name) != reservedWords.end();
}

Name nameOf(NameText text) { return encodeUtf8(text); }

// A variable kept as its text becomes a Var only here, when a spine is applied.
Term termOf(const Atom& a) {
  if (const Term* t = std::get_if<Term>(&a)) return *t;
  return Var(nameOf(std::get<NameText>(a)));
}

mpz_class decimal(NameText digits) {
  // Each digit is ASCII (see isDigit), so narrowing it to char keeps its value; for example "042"
  // gives 42.
  std::string ascii(digits.begin(), digits.end());
  return mpz_class(ascii, 10);
}

// \x1 x2 ... xn. body, the first parameter outermost.
Term lambdas(const List<NameText>& params, Term body) {
  // The parameters are copied out so they can be walked backwards; wrapping from the last one
  // inward makes \x y. b into Lambda x (Lambda y b).
  std::vector<NameText> names(params.begin(), params.end());
  for (auto x = names.rbegin(); x != names.rend(); ++x) body = Lambda(nameOf(*x), std::move(body));
  return body;
}

template <class P>
auto asAtom(P p) {
  // Lifts a Term parser to Atom so it fits in atomP's choice next to varP, which already yields an
  // Atom.
  return map(p, [](Term t) { return Atom(std::move(t)); });
}

}  // namespace

// The spine must be nonempty; the sepEndBy1 readers give at least one atom. For example, [f, x, y]
// gives App(App(f, x), y).
Term applied(const Spine& atoms) {
  auto it = atoms.begin();
  Term t = termOf(*it);
  for (++it; it != atoms.end(); ++it) t = App(std::move(t), termOf(*it));
  return t;
}

Grammar::Grammar() {
  auto ws = whiteSpace();
  auto letter = label(satisfy(isLetter), Text::verbatim(U"letter"));
  auto digit = label(satisfy(isDigit), Text::verbatim(U"digit"));
  auto underscore = character(U"_");
  auto term = refTo(termP);
  auto id = refTo(idP);

  auto digits = sliceOf(skipMany1(digit));
  // "-5" reads as Num(-5) only when no space follows the minus; since atomP tries numP before
  // opcodeP, "- 5" falls through and reads as the Sub operator.
  numP.define(choice(attempt(seq([](NameText ds) { return Num(decimal(ds)); }, digits, ws)),
                     attempt(seq([](NameText ds) { return Num(-decimal(ds)); }, literal(U"-"), digits, ws))));

  // Each operator parser returns a copy of one prebuilt Op leaf.
  auto op = [](auto text, OPCode o) { return attempt(seq([leaf = Op(o)] { return leaf; }, text)); };
  // "&&" and "and" both give And, and "||" and "or" both give Or.
  opcodeP.define(choice(op(literal(U"not"), OPCode::Not), op(character(U"+"), OPCode::Plus),
                        op(character(U"*"), OPCode::Mult), op(character(U"-"), OPCode::Sub),
                        op(literal(U">"), OPCode::Greater), op(literal(U"<"), OPCode::Less),
                        op(literal(U"=="), OPCode::Equal), op(literal(U"&&"), OPCode::And),
                        op(literal(U"||"), OPCode::Or), op(literal(U"and"), OPCode::And),
                        op(literal(U"or"), OPCode::Or)));

  // A name is a letter or underscore followed by letters, digits and underscores; the tail is
  // remembered per position in kNameTails.
  auto name = sliceOf(sequence(choice(letter, underscore), skipMany(choice(letter, digit, underscore), kNameTails)));
  idP.define(attempt(andThen(name, [](Input&, NameText x) {
    // A reserved word fails with an empty message, and `display` drops empty texts.
    return isReserved(x) ? failWith<NameText>(U"") : pure(x);
  })));

  varP.define(seq([](NameText x) { return Atom(x); }, id, ws));

  // Parameters are separated by whitespace and there must be at least one, as in "\x y. body".
  lambP.define(attempt(seq([](const List<NameText>& params, const Spine& body) { return lambdas(params, applied(body)); },
                           character(U"\\"), ws, sepEndBy1(id, ws), ws, character(U"."), ws, term, ws)));

  // The inner spine is applied here, so parentheses group their contents into one atom.
  parenP.define(seq([](const Spine& inner) { return applied(inner); }, character(U"("), term, character(U")"), ws));

  ifP.define(attempt(seq(
      [](const Spine& c, const Spine& t, const Spine& e) { return IfThenElse(applied(c), applied(t), applied(e)); },
      literal(U"if"), ws, term, ws, literal(U"then"), ws, term, ws, literal(U"else"), ws, term, ws)));

  letP.define(attempt(seq(
      [](NameText x, const Spine& bound, const Spine& body) { return Let(nameOf(x), applied(bound), applied(body)); },
      literal(U"let"), ws, id, ws, literal(U"="), ws, term, ws, literal(U"in"), ws, term, ws)));

  // Only a one-parameter lambda can be bound: letrec f = \x. body in scope.
  letrecP.define(attempt(seq(
      [](NameText f, NameText x, const Spine& body, const Spine& scope) {
        return Letrec(nameOf(f), nameOf(x), applied(body), applied(scope));
      },
      literal(U"letrec"), ws, id, ws, literal(U"="), ws, literal(U"\\"), ws, id, ws, literal(U"."), ws, term, ws,
      literal(U"in"), ws, term, ws)));

  // The keyword forms come before varP, and idP rejects reserved words, so "if" is never read as a
  // variable.
  atomP.define(choice(asAtom(refTo(ifP)), asAtom(refTo(letP)), asAtom(refTo(letrecP)), asAtom(refTo(numP)),
                      asAtom(refTo(opcodeP)), asAtom(refTo(lambP)), asAtom(refTo(parenP)), refTo(varP)));

  termP.define(deep(seq([](Spine atoms) { return atoms; }, ws, sepEndBy1(refTo(atomP), ws, kTermTails), ws)));

  // The whole text must be a single term with only whitespace around it.
  progP.define(seq([](const Spine& atoms) { return applied(atoms); }, ws, term, ws, endOfInput()));
}

}  // namespace korvi
