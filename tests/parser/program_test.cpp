// Whole programs through parseProgram: terms and parse-error texts.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "parser/program.h"
#include "tests/parser/program_examples.h"
#include "tests/support/dump.h"
#include "tests/support/parse_outcome.h"

namespace korvi {
namespace {

using test::errorOf;
using test::outcomeOf;

// Gives line n of text, counting from 0, by stepping past n newlines; gives an empty string when
// text has fewer lines. For example, lineOf("a\nb\nc", 1) moves from to 2, finds the next newline
// at 3, and returns "b". A last line with no newline is returned whole.
std::string lineOf(const std::string& text, int n) {
  std::size_t from = 0;
  for (int i = 0; i < n && from != std::string::npos; ++i) {
    from = text.find('\n', from);
    if (from != std::string::npos) ++from;
  }
  return from == std::string::npos ? "" : text.substr(from, text.find('\n', from) - from);
}

// outcomeOf turns the term or the error into one comparable string, so a wrong outcome of either
// kind shows as a text difference, with the program streamed after it.
TEST(Program, AcceptedExamplesGiveTheirTerms) {
  for (const auto& example : examples::accepted())
    EXPECT_EQ(outcomeOf(parseProgram(example.text)), example.dump) << "program: " << example.text;
}

// errorOf takes the program text itself and gives the whole error text, which must match byte for
// byte.
TEST(Program, RefusedExamplesGiveTheirWholeErrorText) {
  for (const auto& example : examples::refused())
    EXPECT_EQ(errorOf(example.text), example.error) << "program: " << example.text;
}

// Examples of which only the place or one line of the error is known.
TEST(Program, RefusedExamplesFailWhereExpected) {
  struct Case {
    std::string text;
    std::string position;  // the first line
    std::string line;      // a further line that must be present, if any
  };
  const Case cases[] = {
      {"\tx $", "(line 1, column 11):", "unexpected '$'"},
      {"x\n )", "(line 2, column 2):", "unexpected ')'"},
      {"x \u2192", "(line 1, column 3):", "unexpected '\\8594'"},
      {"\r)", "(line 1, column 2):", "unexpected \")\""},
      {"\uFF11", "(line 1, column 1):", "unexpected \"\\65297\""},
      {"\u0663", "(line 1, column 1):", "unexpected \"\\1635\""},
      {">=", "(line 1, column 2):", "unexpected '='"},
      {"x\u00B2", "(line 1, column 2):", "unexpected '\\178'"},
      {"x\u0663", "(line 1, column 2):", "unexpected '\\1635'"},
      {"x\u0301", "(line 1, column 2):", "unexpected '\\769'"},
      {"let", "(line 1, column 4):", "unexpected end of input"},
      {"letrec", "(line 1, column 7):", ""},
      {"if", "(line 1, column 3):", "unexpected end of input"},
      {"else", "(line 1, column 5):", "expecting letter, digit or \"_\""},
      {"let and = 1 in 2", "(line 1, column 8):", "expecting letter, digit or \"_\""},
      {"\\and. x", "(line 1, column 5):", "expecting letter, digit or \"_\""},
      {"let or = 1 in 2", "(line 1, column 7):", "expecting letter, digit or \"_\""},
      {"let in = 1 in 2", "(line 1, column 7):", "expecting letter, digit or \"_\""},
      {"let x = 1 in", "(line 1, column 13):", "unexpected end of input"},
      {"if 1 then 2 else", "(line 1, column 17):", "unexpected end of input"},
      {"f x = 1", "(line 1, column 5):", "unexpected '='"},
  };
  for (const Case& c : cases) {
    std::string error = errorOf(c.text);
    EXPECT_EQ(lineOf(error, 0), c.position) << "program: " << c.text << "\n" << error;
    // An empty line means only the position line is known, as for "letrec".
    if (c.line.empty()) continue;
    // Wrapping both the error and the wanted line in newlines makes the search match only a whole
    // line, never part of a longer one.
    EXPECT_NE((error + "\n").find("\n" + c.line + "\n"), std::string::npos) << error;
  }
}

TEST(Program, DigitsOfOtherScriptsAreNoDigits) {
  for (const char* text : {"\uFF11", "\u0663"}) {
    std::string expecting = lineOf(errorOf(text), 2);
    EXPECT_NE(expecting.find(" digit,"), std::string::npos) << expecting;
  }
}

// The text is 28 characters long, so column 29 is the end of input: the conditional is read into
// the bound term, and only then is "in" found missing.
TEST(Program, ConditionalInTheBoundTermLeavesInLast) {
  std::string error = errorOf("let x = 1 if a then b else c");
  EXPECT_EQ(lineOf(error, 0), "(line 1, column 29):");
  EXPECT_EQ(lineOf(error, 1), "unexpected end of input");
  EXPECT_TRUE(lineOf(error, 2).ends_with(" or \"in\"")) << error;
}

// Each spelling of an operator must parse to the same outcome as its word form.
TEST(Program, OperatorTextsGiveOneLeafEach) {
  EXPECT_EQ(outcomeOf(parseProgram("&& 1 0")), outcomeOf(parseProgram("and 1 0")));
  EXPECT_EQ(outcomeOf(parseProgram("|| 1 0")), outcomeOf(parseProgram("or 1 0")));
}

TEST(Program, InvalidUtf8ReadsAsReplacementCharacters) {
  // Each invalid byte is one character U+FFFD, shown as \65533.
  std::string error = errorOf("x \xC3\x28");
  EXPECT_EQ(lineOf(error, 0), "(line 1, column 3):");
  EXPECT_EQ(lineOf(error, 1), "unexpected '\\65533'");
  // Two invalid bytes give two characters, and the error stands at the first of them.
  EXPECT_EQ(lineOf(errorOf("x \xFF\xFF )"), 0), "(line 1, column 3):");
  EXPECT_EQ(lineOf(errorOf("(\xFF\xFE"), 0), "(line 1, column 2):");
}

// The explicit length keeps the NUL byte, which a plain string literal would end at.
TEST(Program, NulIsAnOrdinaryCharacter) {
  std::string error = errorOf(std::string("x \0", 3));
  EXPECT_EQ(lineOf(error, 1), "unexpected '\\NUL'");
}

}  // namespace
}  // namespace korvi
