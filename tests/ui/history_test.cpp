// The persistent history and the pure state transitions.
#include "terms/eval.h"
#include "tests/support/dump.h"
#include "ui/history.h"
#include "ui/simulator_state.h"
#include <gtest/gtest.h>

namespace korvi {
namespace {

// Builds a machine whose term is the number k under the sequential strategy, so that each history
// entry can be told apart by dumping its term.
Machine at(long k) { return Machine(Num(k), Strategy::Sequential); }

// Both left and right extend base, and each sees only its own newest entry, while base still
// reports two entries, so push leaves its receiver unchanged and both branches hang off the same
// older entries. front is the newest and back the oldest: pushing 1, 2, 3 gives front Num(3),
// rest().front() Num(2) and back Num(1).
TEST(History, PushSharesTheOlderStack) {
  History base = History().push(at(1)).push(at(2));
  History left = base.push(at(3));
  History right = base.push(at(4));
  EXPECT_EQ(dump(left.front().term()), "Num(3)");
  EXPECT_EQ(dump(right.front().term()), "Num(4)");
  EXPECT_EQ(left.size(), 3u);
  EXPECT_EQ(dump(left.rest().front().term()), "Num(2)");
  EXPECT_EQ(dump(right.back().term()), "Num(1)");
  EXPECT_EQ(base.size(), 2u);
  EXPECT_TRUE(History().empty());
  EXPECT_TRUE(History().push(at(1)).rest().empty());
}

// Resetting h gives up its hold only: copy still reaches all one million entries, and its oldest
// entry still holds the very term t that was pushed first.
TEST(History, AMillionEntriesAreReleasedWithoutRecursion) {
  Term t = Num(7L);
  History h;
  for (int i = 0; i < 1000000; ++i) h = h.push(Machine(t, Strategy::Sequential));
  History copy = h;
  EXPECT_EQ(copy.size(), 1000000u);
  EXPECT_EQ(copy.back().term().identity(), t.identity());
  h = History();
  EXPECT_EQ(copy.rest().size(), 999999u);
}

TEST(SimulatorState, StepsRespectTheLimit) {
  // With a limit of 1 the second advance is refused, so step stays 1 and the term stays Num(1).
  // Stepping back from step 1 restores Num(0), and a further step back at step 0 stays at 0.
  SimulatorState s = loadedState(Num(0L), 1, 1);
  s = advanced(s, at(1));
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(dump(*currentTerm(s)), "Num(1)");
  s = advanced(s, at(2));
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(dump(*currentTerm(s)), "Num(1)");
  s = steppedBack(s);
  EXPECT_EQ(s.step, 0);
  EXPECT_EQ(dump(*currentTerm(s)), "Num(0)");
  EXPECT_EQ(steppedBack(s).step, 0);
}

TEST(SimulatorState, StrategyChangeKeepsTheRest) {
  // withStrategy replaces only the strategy, so step, maxStep and the single history entry all
  // survive. A fresh initialState has no current machine and strategy 1.
  SimulatorState s = withStrategy(advanced(loadedState(Num(0L), 5, 1), at(1)), 2);
  EXPECT_EQ(s.strategy, 2);
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(s.maxStep, 5);
  EXPECT_EQ(s.history.size(), 1u);
  SimulatorState none = initialState();
  EXPECT_FALSE(none.current);
  EXPECT_EQ(none.strategy, 1);
}

TEST(SimulatorState, AStrategyChangeRulesTheNextStep) {
  Term i = Lambda("x", Var("x"));
  // Here the function part and the argument are both reducible, so the next step can depend on the
  // strategy. Each strategy's nextState is checked against eval or evalPar of the same program,
  // and a run within the limit of 5 ends at Num(5).
  Term program = App(App(i, i), App(i, Num(5L)));
  SimulatorState s = loadedState(program, 5, 1);
  EXPECT_EQ(dump(nextState(*s.current, s.strategy)->term()), dump(*eval(program)));
  s = withStrategy(s, 2);
  EXPECT_EQ(dump(nextState(*s.current, s.strategy)->term()), dump(*evalPar(program)));
  EXPECT_EQ(dump(runToLimit(s).current->term()), "Num(5)");
}

}  // namespace
}  // namespace korvi
