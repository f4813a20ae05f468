// Long and deeply nested programs parse, convert and print without
// overflowing the stack.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/pretty.h"
#include "parser/program.h"
#include "tests/support/parse_outcome.h"

namespace korvi {
namespace {

constexpr int kDepth = 100000;

std::string repeated(const std::string& piece, int n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

using test::parsed;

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
  EXPECT_EQ(pretty(t), text);
}

TEST(Deep, NestedParentheses) {
  Term t = convert(parsed(repeated("(", kDepth) + "f x" + repeated(")", kDepth)));
  EXPECT_EQ(pretty(t), "f x");
  Term applied = convert(parsed(repeated("(f ", kDepth) + "x" + repeated(")", kDepth)));
  Term inner = applied;
  for (int i = 0; i < kDepth; ++i) inner = inner.child(1);
  EXPECT_EQ(inner.name(), "x");
  EXPECT_EQ(pretty(applied), repeated("f (", kDepth - 1) + "f x" + repeated(")", kDepth - 1));
}

TEST(Deep, NestedAbstractions) {
  Term t = convert(parsed(repeated("\\x. ", kDepth) + "x"));
  EXPECT_EQ(depthOf(t, Kind::Lambda), kDepth);
  EXPECT_EQ(pretty(t), repeated("\\x.", kDepth) + "x");
}

TEST(Deep, NestedLetForms) {
  Term t = convert(parsed(repeated("let x = 1 in ", kDepth) + "x"));
  int depth = 0;
  for (Term u = t; u.kind() == Kind::Let; u = u.child(1)) ++depth;
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(pretty(t), repeated("(let [x=1] ", kDepth) + "x" + repeated(")", kDepth));
}

// What could follow a term that ends in the name x, then what the form waits for.
std::string expectingAfterAName(const std::string& awaited) {
  return "expecting letter, digit, \"_\", white space, \"if\", \"let\", \"letrec\", \"-\", \"not\", \"+\", "
         "\"*\", \">\", \"<\", \"==\", \"&&\", \"||\", \"and\", \"or\", \"\\\\\", \"(\" or " +
         awaited;
}

TEST(Deep, NestedFormsThatFail) {
  // Unclosed, and each level fails after reading all that follows it.
  constexpr int kFailingDepth = 30000;  // each is parsed twice: once more for its messages
  const std::pair<std::string, std::string> cases[] = {
      {repeated("(", kFailingDepth) + "x", expectingAfterAName("\")\"")},
      {repeated("let x = ", kFailingDepth) + "1",
       "expecting digit, white space, \"if\", \"let\", \"letrec\", \"-\", \"not\", \"+\", \"*\", \">\", \"<\", "
       "\"==\", \"&&\", \"||\", \"and\", \"or\", \"\\\\\", \"(\", letter, \"_\" or \"in\""},
      {repeated("if a then ", kFailingDepth) + "x", expectingAfterAName("\"else\"")},
  };
  for (const auto& [text, expecting] : cases) {
    std::string end = std::to_string(text.size() + 1);
    EXPECT_EQ(test::errorOf(text), "(line 1, column " + end + "):\nunexpected end of input\n" + expecting)
        << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace korvi
