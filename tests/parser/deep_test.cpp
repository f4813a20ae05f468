// Long and deeply nested programs parse, convert and print without
// overflowing the stack.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/pretty.h"
#include "parser/program.h"

namespace korvi {
namespace {

constexpr int kDepth = 100000;

std::string repeated(const std::string& piece, int n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

Term parsed(const std::string& text) {
  ParseOutcome outcome = parseProgram(text);
  if (const std::string* error = std::get_if<std::string>(&outcome)) ADD_FAILURE() << error->substr(0, 300);
  return std::get<Term>(outcome);
}

// How many times `kind` nests along the first child.
int depthOf(Term t, Kind kind) {
  int depth = 0;
  while (t.kind() == kind) {
    t = t.child(0);
    ++depth;
  }
  return depth;
}

TEST(Deep, MillionJuxtaposedAtoms) {
  std::string text = "x" + repeated(" x", 999999);
  Term t = convert(parsed(text));
  EXPECT_EQ(depthOf(t, Kind::App), 999999);
  EXPECT_EQ(pretty(t).size(), text.size());
}

TEST(Deep, NestedParentheses) {
  Term t = convert(parsed(repeated("(", kDepth) + "f x" + repeated(")", kDepth)));
  EXPECT_EQ(pretty(t), "f x");
  Term applied = convert(parsed(repeated("(f ", kDepth) + "x" + repeated(")", kDepth)));
  Term inner = applied;
  for (int i = 0; i < kDepth; ++i) inner = inner.child(1);
  EXPECT_EQ(inner.name(), "x");
  EXPECT_FALSE(pretty(applied).empty());
}

TEST(Deep, NestedAbstractions) {
  Term t = convert(parsed(repeated("\\x. ", kDepth) + "x"));
  EXPECT_EQ(depthOf(t, Kind::Lambda), kDepth);
  EXPECT_FALSE(pretty(t).empty());
}

TEST(Deep, NestedLetForms) {
  Term t = convert(parsed(repeated("let x = 1 in ", kDepth) + "x"));
  int depth = 0;
  for (Term u = t; u.kind() == Kind::Let; u = u.child(1)) ++depth;
  EXPECT_EQ(depth, kDepth);
  EXPECT_FALSE(pretty(t).empty());
}

TEST(Deep, NestedFormsThatFail) {
  // Unclosed, and each level fails after reading all that follows it.
  constexpr int kFailingDepth = 30000;  // each is parsed twice: once more for its messages
  for (const std::string& text : {repeated("(", kFailingDepth) + "x", repeated("let x = ", kFailingDepth) + "1",
                                  repeated("if a then ", kFailingDepth) + "x"}) {
    ParseOutcome outcome = parseProgram(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(outcome));
    const std::string& error = std::get<std::string>(outcome);
    EXPECT_EQ(error.substr(0, error.find('\n')), "(line 1, column " + std::to_string(text.size() + 1) + "):");
  }
}

}  // namespace
}  // namespace korvi
