// ">>", "<<" and "<" on deep programs show what stepping one step at a time
// shows: the same execution text, step label and canvas pixels at each step.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "screen_pixels.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

// A digest of the canvas as it is on the screen.
std::size_t canvasShot(GtkWidget* canvas) { return std::hash<std::string>{}(rgbOf(canvas)); }

struct Shown {
  std::string text;
  std::string label;
  std::size_t canvas;
  bool operator==(const Shown&) const = default;
};

std::string nestedSum(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "(+ 1 ";
  text += "1";
  text += std::string(depth, ')');
  return text;
}

struct DeepProgram {
  const char* what;
  std::string text;
  int limit;
  bool parallel;
};

void PrintTo(const DeepProgram& p, std::ostream* os) { *os << p.what; }

class ScreenshotDeepRun : public WindowTest, public testing::WithParamInterface<DeepProgram> {
 protected:
  Shown shown() { return {executionText(), stepText(), canvasShot(canvas())}; }
  void load() {
    setMaxStep(GetParam().limit);
    GetParam().parallel ? loadPar(GetParam().text) : loadSeq(GetParam().text);
  }
};

TEST_P(ScreenshotDeepRun, RunsAndStepsBackShowWhatSingleStepsShow) {
  load();
  std::vector<Shown> steps{shown()};
  for (int k = 0; k < GetParam().limit; ++k) {
    click(w().stepForwardButton);
    steps.push_back(shown());
  }
  ASSERT_EQ(steps.back().label, "Passo " + std::to_string(GetParam().limit) + "/" +
                                    std::to_string(GetParam().limit));
  ASSERT_NE(steps.back().text, steps.front().text);

  load();
  click(w().runForwardButton);
  EXPECT_EQ(shown(), steps.back());
  for (int k = GetParam().limit - 1; k >= 0; --k) {
    click(w().stepBackButton);
    ASSERT_EQ(shown(), steps[k]) << "back to step " << k;
  }

  click(w().runForwardButton);
  EXPECT_EQ(shown(), steps.back());
  click(w().runBackButton);
  EXPECT_EQ(shown(), steps.front());
  // Forward again from the start: the steps come back the same.
  click(w().stepForwardButton);
  EXPECT_EQ(shown(), steps[1]);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenshotDeepPrograms, ScreenshotDeepRun,
    testing::Values(DeepProgram{"GrowingRecursion", "letrec f = \\n. + n (f (+ n 1)) in f 0", 120, false},
                    DeepProgram{"GrowingRecursionPar", "letrec f = \\n. + n (f (+ n 1)) in f 0", 120, true},
                    DeepProgram{"NestedSum", nestedSum(2000), 40, false}),
    [](const testing::TestParamInfo<DeepProgram>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace korvi::test
