// Any text gives a term or a parse-error text, and the same one with or
// without remembered outcomes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

#include "parser/program.h"
#include "tests/support/dump.h"

namespace korvi {
namespace {

std::string outcomeOf(const ParseOutcome& outcome) {
  if (const Term* t = std::get_if<Term>(&outcome)) return dump(*t);
  return "error:\n" + std::get<std::string>(outcome);
}

TEST(Random, ByteSequencesGiveATermOrAnError) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += static_cast<char>(byte(random));
    ParseOutcome outcome = parseProgram(text);
    if (const std::string* error = std::get_if<std::string>(&outcome)) {
      EXPECT_EQ(error->rfind("(line ", 0), 0u);
    }
  }
}

// Texts made of the grammar's own pieces, so that many of them parse far.
TEST(Random, TokenSoupsGiveTheSameOutcomesWithoutMemo) {
  const char* const pieces[] = {"if",  "then", "else", "let", "letrec", "in", "=",  "\\", ".", "(",  ")",
                                "x",   "iffy", "f",    "1",   "-",      "==", "not", " ", " ", "\n", "\t",
                                "lets", "rec", "$",    "é",   "_"};
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1), length(0, 24);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
    EXPECT_EQ(outcomeOf(parseProgram(text)), outcomeOf(parseProgramWithoutMemo(text))) << text;
  }
}

}  // namespace
}  // namespace korvi
