// Loading, stepping and running through the window's buttons.
#include <string>
#include <variant>

#include "parser/convert.h"
#include "parser/pretty.h"
#include "parser/program.h"
#include "terms/eval.h"
#include "tests/support/dump.h"
#include "tests/support/parse_outcome.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

// A term that applies itself to itself and never reaches a value, so only the step limit ends a
// run over it.
const std::string loop = "(\\x. x x) (\\x. x x)";
const std::string identityOfOne = "(\\x. x) 1";
const std::string malformed = "(\\x. x";

// Parses and converts text the same way a load should, giving the term that a successful load is
// expected to hold.
Term loaded(const std::string& text) { return convert(parsed(text)); }

// What could stand where a term may begin; the texts of a few programs'
// parse errors, written out.
const std::string atoms = "\"if\", \"let\", \"letrec\", digit, \"-\", \"not\", \"+\", \"*\", \">\", \"<\", \"==\", "
                          "\"&&\", \"||\", \"and\", \"or\", \"\\\\\", \"(\", letter";
// The alternatives expected right after a complete number; both the unfinished let and the
// unclosed parenthesis case below use them.
const std::string afterANumber = "digit, white space, \"if\", \"let\", \"letrec\", \"-\", \"not\", \"+\", \"*\", "
                                 "\">\", \"<\", \"==\", \"&&\", \"||\", \"and\", \"or\", \"\\\\\", \"(\", letter, \"_\"";
const std::string malformedError =
    "(line 1, column 7):\nunexpected end of input\nexpecting letter, digit, \"_\", white space, \"if\", \"let\", "
    "\"letrec\", \"-\", \"not\", \"+\", \"*\", \">\", \"<\", \"==\", \"&&\", \"||\", \"and\", \"or\", \"\\\\\", \"(\" "
    "or \")\"";
const std::string emptyError =
    "(line 1, column 1):\nunexpected end of input\nexpecting white space, " + atoms + " or \"_\"";

using SteppingTest = WindowTest;

// Each button is clicked with the execution text preset to x, so a replacement is visible. Each
// click must show the malformed-program message, clear the step label and leave no current term.
TEST_F(SteppingTest, StepsBeforeAnyLoadShowNoProgram) {
  for (GtkWidget* button : {w().stepForwardButton, w().stepBackButton, w().runForwardButton}) {
    gtk_text_buffer_set_text(w().executionBuffer, "x", -1);
    click(button);
    EXPECT_EQ(executionText(), "Programa mal-formado");
    EXPECT_EQ(stepText(), "");
    EXPECT_EQ(current(), "none");
  }
  // The placeholder draw handler's id is kept so the test can check that going back with nothing
  // loaded does not even reconnect the handler.
  gulong placeholder = sim->exposeHandlerRef.id;
  EXPECT_EQ(exposeHandlerCount(canvas()), 1u);
  // Going back to the start with nothing loaded does nothing at all.
  gtk_text_buffer_set_text(w().executionBuffer, "x", -1);
  click(w().runBackButton);
  EXPECT_EQ(executionText(), "x");
  EXPECT_EQ(sim->exposeHandlerRef.id, placeholder);
}

TEST_F(SteppingTest, LoadShowsTheConvertedProgramAtStepZero) {
  for (bool parallel : {false, true}) {
    parallel ? loadPar(identityOfOne) : loadSeq(identityOfOne);
    EXPECT_EQ(current(), dump(loaded(identityOfOne)));
    EXPECT_EQ(executionText(), pretty(loaded(identityOfOne)));
    EXPECT_EQ(stepText(), "Passo 0/2000");
    EXPECT_EQ(sim->stateRef.strategy, parallel ? 2 : 1);
    EXPECT_EQ(sim->stateRef.step, 0);
    EXPECT_TRUE(sim->stateRef.history.empty());
  }
}

// A malformed load that follows a good one resets the state to strategy 1, maxStep 0, step 0 and
// an empty history. The step label, the draw handler, the zoom and the offset keep their earlier
// values; zoom and offset are set to unusual values first so that keeping them can be seen.
TEST_F(SteppingTest, MalformedLoadResetsStateAndKeepsLabelAndTree) {
  loadPar(identityOfOne);
  click(w().stepForwardButton);
  ASSERT_EQ(stepText(), "Passo 1/2000");
  gulong treeHandler = sim->exposeHandlerRef.id;
  sim->zoomRef = 0.75;
  sim->offsetRef = {3, 4};
  for (bool parallel : {true, false}) {
    parallel ? loadPar(malformed) : loadSeq(malformed);
    EXPECT_EQ(executionText(), malformedError);
    EXPECT_EQ(stepText(), "Passo 1/2000");
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(sim->stateRef.strategy, 1);
    EXPECT_EQ(sim->stateRef.maxStep, 0);
    EXPECT_EQ(sim->stateRef.step, 0);
    EXPECT_TRUE(sim->stateRef.history.empty());
    EXPECT_EQ(sim->exposeHandlerRef.id, treeHandler);
    EXPECT_EQ(sim->zoomRef, 0.75);
    EXPECT_EQ(sim->offsetRef.x, 3);
  }
  // A step then acts on no program.
  click(w().stepForwardButton);
  // With no current term, a step shows the message and clears the label, yet the old tree's draw
  // handler stays connected.
  EXPECT_EQ(executionText(), "Programa mal-formado");
  EXPECT_EQ(stepText(), "");
  EXPECT_EQ(sim->exposeHandlerRef.id, treeHandler);
}

TEST_F(SteppingTest, EmptyProgramIsMalformed) {
  loadSeq("");
  EXPECT_EQ(executionText(), emptyError);
  EXPECT_EQ(current(), "none");
}

TEST_F(SteppingTest, ParseErrorsAreShownWordForWord) {
  const std::pair<std::string, std::string> cases[] = {
      {"", emptyError},
      {"  \n ", "(line 2, column 2):\nunexpected end of input\nexpecting space, white space, " + atoms + " or \"_\""},
      {"let x = 1", "(line 1, column 10):\nunexpected end of input\nexpecting " + afterANumber + " or \"in\""},
      {"(1", "(line 1, column 3):\nunexpected end of input\nexpecting " + afterANumber + " or \")\""},
      {"1 )", "(line 1, column 3):\nunexpected ')'\nexpecting space, white space, " + atoms + ", \"_\" or end of input"},
      {"1\n)", "(line 2, column 1):\nunexpected ')'\nexpecting space, white space, " + atoms + ", \"_\" or end of input"},
      {"f then", "(line 1, column 7):\nunexpected end of input\nexpecting letter, digit or \"_\""},
      {"// note", "(line 1, column 1):\nunexpected \"/\"\nexpecting white space, " + atoms + " or \"_\""},
      {malformed, malformedError},
  };
  for (const auto& [program, error] : cases) {
    loadPar(program);
    EXPECT_EQ(executionText(), error) << program;
    EXPECT_EQ(current(), "none");
  }
}

// The program takes more than one step, so a single forward step shows a term that is neither the
// start nor the value. t1 is the expected one-step result under each strategy.
TEST_F(SteppingTest, StepForwardAndBackMoveThroughTheReduction) {
  const std::string program = "(\\x. \\y. x) 1 2";
  for (bool parallel : {false, true}) {
    parallel ? loadPar(program) : loadSeq(program);
    Term t0 = loaded(program);
    Term t1 = *(parallel ? evalPar(t0) : eval(t0));
    click(w().stepForwardButton);
    EXPECT_EQ(current(), dump(t1));
    EXPECT_EQ(executionText(), pretty(t1));
    EXPECT_EQ(stepText(), "Passo 1/2000");
    click(w().stepBackButton);
    EXPECT_EQ(current(), dump(t0));
    EXPECT_EQ(stepText(), "Passo 0/2000");
    // At the loaded term a step back refreshes and changes nothing.
    click(w().stepBackButton);
    EXPECT_EQ(current(), dump(t0));
    EXPECT_EQ(stepText(), "Passo 0/2000");
    // The step comes back the same when taken again.
    click(w().stepForwardButton);
    EXPECT_EQ(current(), dump(t1));
  }
}

TEST_F(SteppingTest, RunForwardStopsAtAValueAndRunBackReturnsToTheLoadedTerm) {
  const std::string program = "(\\f. f (f 1)) (\\x. x)";
  loadSeq(program);
  click(w().runForwardButton);
  EXPECT_EQ(current(), "Num(1)");
  EXPECT_EQ(executionText(), "1");
  // step is an mpz_class. history holds one entry per step taken, so its size equals the step
  // count.
  mpz_class steps = sim->stateRef.step;
  EXPECT_GT(steps, 1);
  EXPECT_EQ(stepText(), "Passo " + steps.get_str() + "/2000");
  EXPECT_EQ(sim->stateRef.history.size(), steps.get_ui());
  // A value: stepping and running again change nothing.
  click(w().stepForwardButton);
  click(w().runForwardButton);
  EXPECT_EQ(sim->stateRef.step, steps);
  click(w().stepBackButton);
  click(w().stepBackButton);
  click(w().stepForwardButton);
  click(w().runBackButton);
  EXPECT_EQ(current(), dump(loaded(program)));
  EXPECT_EQ(stepText(), "Passo 0/2000");
  EXPECT_TRUE(sim->stateRef.history.empty());
  // Back at the start, going back again does nothing, not even a refresh.
  gtk_text_buffer_set_text(w().executionBuffer, "x", -1);
  click(w().runBackButton);
  EXPECT_EQ(executionText(), "x");
}

// With a limit of 0 neither a step nor a run moves the loop. With a limit of 250 a run stops at
// exactly 250 steps and keeps 250 history entries.
TEST_F(SteppingTest, StepLimitStopsSteppingAndRunning) {
  setMaxStep(0);
  loadSeq(loop);
  EXPECT_EQ(stepText(), "Passo 0/0");
  click(w().stepForwardButton);
  click(w().runForwardButton);
  EXPECT_EQ(stepText(), "Passo 0/0");
  EXPECT_EQ(current(), dump(loaded(loop)));

  setMaxStep(250);
  loadPar(loop);
  click(w().runForwardButton);
  EXPECT_EQ(stepText(), "Passo 250/250");
  EXPECT_EQ(sim->stateRef.history.size(), 250u);
  click(w().stepForwardButton);
  EXPECT_EQ(stepText(), "Passo 250/250");
  // The limit is read at load time only.
  setMaxStep(5);
  // Stepping back and then forward still reaches 250, because the new value of 5 is not read until
  // the next load.
  click(w().stepBackButton);
  click(w().stepForwardButton);
  EXPECT_EQ(stepText(), "Passo 250/250");
}

// 7.9 in the spin button becomes a limit of 7: the fraction is dropped, not rounded.
TEST_F(SteppingTest, LimitIsTheWholePartOfTheSpinValue) {
  setMaxStep(7.9);
  loadSeq(loop);
  EXPECT_EQ(sim->stateRef.maxStep, 7);
}

// A second load discards the parallel run's step and history and takes the strategy of the button
// pressed.
TEST_F(SteppingTest, LoadingAgainRestartsUnderTheOtherStrategy) {
  loadPar(loop);
  click(w().stepForwardButton);
  loadSeq(loop);
  EXPECT_EQ(sim->stateRef.strategy, 1);
  EXPECT_EQ(stepText(), "Passo 0/2000");
  EXPECT_TRUE(sim->stateRef.history.empty());
}

TEST_F(SteppingTest, OneDrawHandlerAfterManyRefreshes) {
  loadSeq(loop);
  // i % 3 == 2 sends a step back on every third click, so the 300 clicks give a net 100 steps
  // forward. The runs, the malformed load and the final step each refresh the canvas again.
  for (int i = 0; i < 300; ++i) click(i % 3 == 2 ? w().stepBackButton : w().stepForwardButton);
  click(w().runForwardButton);
  click(w().runBackButton);
  loadSeq(malformed);
  click(w().stepForwardButton);
  EXPECT_EQ(exposeHandlerCount(canvas()), 1u);
}

// One million is the spin button's maximum. Because the loop reduces back to itself, the execution
// text after a million steps equals the pretty form of the loaded program.
TEST_F(SteppingTest, ForwardRunReachesTheLargestLimit) {
  setMaxStep(1000000);
  loadSeq(loop);
  click(w().runForwardButton);
  EXPECT_EQ(stepText(), "Passo 1000000/1000000");
  EXPECT_EQ(sim->stateRef.history.size(), 1000000u);
  EXPECT_EQ(executionText(), pretty(loaded(loop)));
  click(w().runBackButton);
  EXPECT_EQ(stepText(), "Passo 0/1000000");
}

}  // namespace
}  // namespace korvi::test

namespace korvi::test {
namespace {

// A long program of juxtaposed atoms is an application chain as deep as it
// is long: loading, fitting, showing, drawing and stepping it must hold.
TEST_F(SteppingTest, DeepProgramLoadsDrawsAndSteps) {
  // One identity function followed by 200000 arguments.
  std::string program = "(\\x. x)";
  for (int i = 0; i < 200000; ++i) program += " 1";
  loadSeq(program);
  EXPECT_EQ(stepText(), "Passo 0/2000");
  // A positive zoom shows that fitting the huge tree to the canvas still produced a usable scale.
  EXPECT_GT(sim->zoomRef, 0);
  EXPECT_EQ(executionText(), pretty(loaded(program)));
  click(w().stepForwardButton);
  EXPECT_EQ(stepText(), "Passo 1/2000");
  click(w().runBackButton);
  EXPECT_EQ(stepText(), "Passo 0/2000");
  EXPECT_EQ(exposeHandlerCount(canvas()), 1u);
}

}  // namespace
}  // namespace korvi::test
