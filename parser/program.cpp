/*
 * Decodes the UTF-8 text to code points, runs progP of a fresh Grammar over it, and returns either
 * the term or the error's display text; the two entry points differ only in the remember option.
 */
#include "parser/program.h"

#include "parser/code_points.h"
#include "parser/grammar.h"
#include "parser/run_parser.h"

namespace korvi {

namespace {

ParseOutcome parse(std::string_view utf8Text, parsing::RunOptions options) {
  std::u32string text = decodeUtf8(utf8Text);
  Grammar grammar;
  auto result = parsing::run(grammar.progP, "", text, options);
  // On failure the variant holds a ParseError, which display turns into text.
  if (Term* t = std::get_if<Term>(&result)) return std::move(*t);
  return parsing::display(std::get<parsing::ParseError>(result));
}

}  // namespace

ParseOutcome parseProgram(std::string_view utf8Text) { return parse(utf8Text, {}); }

ParseOutcome parseProgramWithoutMemo(std::string_view utf8Text) { return parse(utf8Text, {.remember = false}); }

}  // namespace korvi
