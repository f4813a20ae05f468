// Remembered outcomes change nothing but the time: the same terms and error
// texts with and without them, and programs that backtrack over the same
// text again and again finish.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "parser/program.h"
#include "tests/parser/program_examples.h"
#include "tests/support/dump.h"
#include "tests/support/parse_outcome.h"

namespace korvi {
namespace {

using test::outcomeOf;

std::string repeated(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// f applied to `n` variables iffy, as a dump.
std::string iffyApplication(int n) {
  std::string out = "Var(\"f\")";
  for (int i = 0; i < n; ++i) out = "App(" + out + ", Var(\"iffy\"))";
  return out;
}

TEST(Memo, ExamplesGiveTheSameOutcomesWithoutIt) {
  for (const auto& example : examples::accepted())
    EXPECT_EQ(outcomeOf(parseProgram(example.text)), outcomeOf(parseProgramWithoutMemo(example.text)))
        << example.text;
  for (const auto& example : examples::refused())
    EXPECT_EQ(outcomeOf(parseProgram(example.text)), outcomeOf(parseProgramWithoutMemo(example.text)))
        << example.text;
}

TEST(Memo, BacktrackingProgramsGiveTheSameOutcomesWithoutIt) {
  // Small enough for the parser that forgets: it doubles its work per name.
  for (const std::string& text : {"f" + repeated(" iffy", 10), "if" + repeated(" iffy", 8) + " then 1 else 2",
                                  "if (f" + repeated(" iffy", 8) + ") then 1 else 2",
                                  repeated("if a then ", 10) + "x", repeated("if", 9) + "x",
                                  "let x = f" + repeated(" iffy", 8) + " in x", "iffy" + repeated(" ifx", 8) + " )",
                                  repeated("ifx then ", 8) + "x"})
    EXPECT_EQ(outcomeOf(parseProgram(text)), outcomeOf(parseProgramWithoutMemo(text))) << text;
}

TEST(Memo, FortyNamesBeginningWithIf) {
  EXPECT_EQ(outcomeOf(parseProgram("f" + repeated(" iffy", 40))), iffyApplication(40));
}

TEST(Memo, ConditionalWhoseConditionHoldsFortyNames) {
  std::string inner = "f" + repeated(" iffy", 40);
  EXPECT_EQ(outcomeOf(parseProgram("if (" + inner + ") then 1 else 2")),
            "IfThenElse(" + iffyApplication(40) + ", Num(1), Num(2))");
  // Unparenthesised, the last name's conditional takes the "then" and runs to
  // the end, and the outer one misses its own.
  std::string text = "if" + repeated(" iffy", 40) + " then 1 else 2";
  EXPECT_EQ(outcomeOf(parseProgram(text)),
            "error:\n(line 1, column " + std::to_string(text.size() + 1) +
                "):\nunexpected end of input\nexpecting digit, white space, \"if\", \"let\", \"letrec\", \"-\", "
                "\"not\", \"+\", \"*\", \">\", \"<\", \"==\", \"&&\", \"||\", \"and\", \"or\", \"\\\\\", \"(\", "
                "letter, \"_\" or \"then\"");
}

TEST(Memo, FortyNestedConditionalsWithoutElse) {
  std::string text = repeated("if a then ", 40) + "x";
  EXPECT_EQ(outcomeOf(parseProgram(text)),
            "error:\n(line 1, column " + std::to_string(text.size() + 1) +
                "):\nunexpected end of input\nexpecting letter, digit, \"_\", white space, \"if\", \"let\", "
                "\"letrec\", \"-\", \"not\", \"+\", \"*\", \">\", \"<\", \"==\", \"&&\", \"||\", \"and\", \"or\", "
                "\"\\\\\", \"(\" or \"else\"");
  // With names in place of the conditions, the first name is read as a
  // variable and its "then" refused at the end of the word.
  std::string names = repeated("ifx then ", 40) + "x";
  EXPECT_EQ(outcomeOf(parseProgram(names)),
            "error:\n(line 1, column 9):\nunexpected \" \"\nexpecting letter, digit or \"_\"");
}

TEST(Memo, LongNamesMadeOfIf) {
  // Every "if" inside the name starts a conditional over the rest of it.
  std::string name = repeated("if", 20000) + "x";
  EXPECT_EQ(outcomeOf(parseProgram(name)), "Var(\"" + name + "\")");
}

TEST(Memo, ManyNamesBeginningWithIf) {
  EXPECT_EQ(outcomeOf(parseProgram("f" + repeated(" iffy", 3000))), iffyApplication(3000));
}

}  // namespace
}  // namespace korvi
