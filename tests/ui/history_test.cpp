// The persistent history and the pure state transitions.
#include "tests/support/dump.h"
#include "ui/history.h"
#include "ui/simulator_state.h"
#include <gtest/gtest.h>

namespace korvi {
namespace {

TEST(History, PushSharesTheOlderStack) {
  History base = History().push(Num(1L)).push(Num(2L));
  History left = base.push(Num(3L));
  History right = base.push(Num(4L));
  EXPECT_EQ(dump(left.front()), "Num(3)");
  EXPECT_EQ(dump(right.front()), "Num(4)");
  EXPECT_EQ(left.size(), 3u);
  EXPECT_EQ(dump(left.rest().front()), "Num(2)");
  EXPECT_EQ(dump(right.back()), "Num(1)");
  EXPECT_EQ(base.size(), 2u);
  EXPECT_TRUE(History().empty());
  EXPECT_TRUE(History().push(Num(1L)).rest().empty());
}

TEST(History, AMillionEntriesAreReleasedWithoutRecursion) {
  Term t = Num(7L);
  History h;
  for (int i = 0; i < 1000000; ++i) h = h.push(t);
  History copy = h;
  EXPECT_EQ(copy.size(), 1000000u);
  EXPECT_EQ(copy.back().identity(), t.identity());
  h = History();
  EXPECT_EQ(copy.rest().size(), 999999u);
}

TEST(SimulatorState, StepsRespectTheLimit) {
  SimulatorState s = loadedState(Num(0L), 1, 1);
  s = advanced(s, Num(1L));
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(dump(*s.current), "Num(1)");
  s = advanced(s, Num(2L));
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(dump(*s.current), "Num(1)");
  s = steppedBack(s);
  EXPECT_EQ(s.step, 0);
  EXPECT_EQ(dump(*s.current), "Num(0)");
  EXPECT_EQ(steppedBack(s).step, 0);
}

TEST(SimulatorState, StrategyChangeKeepsTheRest) {
  SimulatorState s = withStrategy(advanced(loadedState(Num(0L), 5, 1), Num(1L)), 2);
  EXPECT_EQ(s.strategy, 2);
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(s.maxStep, 5);
  EXPECT_EQ(s.history.size(), 1u);
  SimulatorState none = initialState();
  EXPECT_FALSE(none.current);
  EXPECT_EQ(none.strategy, 1);
}

}  // namespace
}  // namespace korvi
