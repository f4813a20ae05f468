// Any text gives a term or a well-formed parse-error text, and the same one
// with or without remembered outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "parser/program.h"
#include "tests/support/parse_outcome.h"

namespace korvi {
namespace {

using test::outcomeOf;

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// "a, b or c" as its items.
std::vector<std::string> listItems(const std::string& list) {
  std::size_t lastOr = list.rfind(" or ");
  std::vector<std::string> items = split(lastOr == std::string::npos ? list : list.substr(0, lastOr), ", ");
  if (lastOr != std::string::npos) items.push_back(list.substr(lastOr + 4));
  return items;
}

bool isExpectedItem(const std::string& item) {
  static const std::set<std::string> items = {
      "white space", "space", "end of input", "letter", "digit", "\"_\"", "\"if\"", "\"then\"",
      "\"else\"", "\"let\"", "\"letrec\"", "\"in\"", "\"=\"", "\"-\"", "\"not\"", "\"+\"", "\"*\"",
      "\">\"", "\"<\"", "\"==\"", "\"&&\"", "\"||\"", "\"and\"", "\"or\"", "\"\\\\\"", "\".\"",
      "\"(\"", "\")\""};
  return items.count(item) > 0;
}

bool isUnexpectedItem(const std::string& item) {
  if (item == "end of input") return true;
  if (item.size() < 3) return false;
  return (item.front() == '"' && item.back() == '"') || (item.front() == '\'' && item.back() == '\'');
}

// The position line, an unexpected line and, when anything was expected,
// an expecting line whose items come from this grammar and occur once.
void expectWellFormedError(const std::string& text, const std::string& error) {
  std::vector<std::string> lines = split(error, "\n");
  ASSERT_GE(lines.size(), 2u) << error;
  ASSERT_LE(lines.size(), 3u) << error;
  long line = 0;
  long column = 0;
  char close = 0;
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "(line %ld, column %ld)%c", &line, &column, &close), 3) << error;
  EXPECT_EQ(lines[0], "(line " + std::to_string(line) + ", column " + std::to_string(column) + "):");
  EXPECT_GE(line, 1);
  EXPECT_LE(line, 1 + std::count(text.begin(), text.end(), '\n')) << error;
  EXPECT_GE(column, 1);
  ASSERT_EQ(lines[1].rfind("unexpected ", 0), 0u) << error;
  EXPECT_TRUE(isUnexpectedItem(lines[1].substr(11))) << error;
  if (lines.size() < 3) return;
  ASSERT_EQ(lines[2].rfind("expecting ", 0), 0u) << error;
  std::vector<std::string> items = listItems(lines[2].substr(10));
  std::set<std::string> seen;
  for (const std::string& item : items) {
    EXPECT_TRUE(isExpectedItem(item)) << item << " in\n" << error;
    EXPECT_TRUE(seen.insert(item).second) << item << " twice in\n" << error;
  }
}

// A close parenthesis on a line after a whole program stands where nothing
// can read it: the program fails right there, at the end-of-input test.
void expectCloseAfterItFails(const std::string& text) {
  std::string closed = text + "\n)";
  std::string line = std::to_string(2 + std::count(text.begin(), text.end(), '\n'));
  std::string error = test::errorOf(closed);
  EXPECT_EQ(error.substr(0, error.find("\nexpecting ")), "(line " + line + ", column 1):\nunexpected ')'")
      << text;
}

void expectAProperOutcome(const std::string& text) {
  ParseOutcome outcome = parseProgram(text);
  if (const std::string* error = std::get_if<std::string>(&outcome))
    expectWellFormedError(text, *error);
  else
    expectCloseAfterItFails(text);
}

TEST(Random, ByteSequencesGiveATermOrAWellFormedError) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += static_cast<char>(byte(random));
    expectAProperOutcome(text);
  }
}

const char* const pieces[] = {"if",  "then", "else", "let", "letrec", "in", "=",  "\\", ".", "(",  ")",
                              "x",   "iffy", "f",    "1",   "-",      "==", "not", " ", " ", "\n", "\t",
                              "lets", "rec", "$",    "é",   "_"};

// Texts made of the grammar's own pieces, so that many of them parse far.
std::string tokenSoup(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1), length(0, 24);
  std::string text;
  for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
  return text;
}

TEST(Random, TokenSoupsGiveATermOrAWellFormedError) {
  std::mt19937 random(5);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = tokenSoup(random);
    accepted += std::holds_alternative<Term>(parseProgram(text));
    expectAProperOutcome(text);
  }
  EXPECT_GT(accepted, 30);  // the soups reach the accepting paths too
}

TEST(Random, TokenSoupsGiveTheSameOutcomesWithoutMemo) {
  std::mt19937 random(11);
  for (int i = 0; i < 3000; ++i) {
    std::string text = tokenSoup(random);
    EXPECT_EQ(outcomeOf(parseProgram(text)), outcomeOf(parseProgramWithoutMemo(text))) << text;
  }
}

}  // namespace
}  // namespace korvi
