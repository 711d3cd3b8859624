/*
 * Checks the two cheat gestures without a real pointer. The circle test is static and takes
 * ready-made point lists, so it needs no loop or input. The tap test presses a simulated button
 * and polls the detector once per stepped frame, as a caller in the game would.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "metagame_screens/cheat/circle_draw_cheat_detector.hpp"
#include "metagame_screens/cheat/triple_tap_cheat_detector.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/input/input.hpp"

namespace metagame_screens {
namespace {

using platform::Vector2;

// `count` points along `turns` of a circle of `radius` around (10, 10).
std::vector<Vector2> Arc(float radius, float turns, int count) {
  // Dividing by count - 1 puts the last point exactly at the end of the arc, so a full turn ends
  // where it began; `count` must be at least 2.
  std::vector<Vector2> points;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * turns * static_cast<float>(i) /
                        static_cast<float>(count - 1);
    points.push_back({10 + radius * std::cos(angle), 10 + radius * std::sin(angle)});
  }
  return points;
}

TEST(CircleDrawCheatDetectorTest, OnlyAClosedRoundFullEnoughTurnOfSomeSizeIsACircle) {
  struct Case {
    const char* what;
    std::vector<Vector2> points;
    bool circle;
  };
  std::vector<Vector2> line;
  for (int i = 0; i < 30; ++i) line.push_back({static_cast<float>(i) * 0.2f, 0.1f * i});
  const std::vector<Vector2> jitter{{0, 0}, {0.01f, 0}, {0.01f, 0.01f}, {0, 0.01f}, {0, 0}};
  // Nine tenths of a turn leaves a gap of about 1.9 units, within the limit of 5. Half a turn of
  // radius 3 leaves 6, and the straight stroke about 6.5, so both stay open. The jitter is closed
  // but far below the minimum radius.
  for (const Case& c : std::vector<Case>{{"a full turn", Arc(3, 1, 40), true},
                                         {"nine tenths of a turn", Arc(3, 0.9f, 40), true},
                                         {"half a turn", Arc(3, 0.5f, 40), false},
                                         {"a straight stroke", line, false},
                                         {"a held finger's jitter", jitter, false},
                                         {"two points", {{0, 0}, {1, 1}}, false}}) {
    EXPECT_EQ(CircleDrawCheatDetector::CheckCircleCompletion(c.points), c.circle) << c.what;
  }
}

class TripleTapCheatDetectorTest : public ::testing::Test {
 protected:
  // A tap, then `seconds` of frames, polling the detector each frame; true when it fired.
  bool TapThenWait(double seconds) {
    input.PressMouseButton(0);
    bool fired = Frame();
    input.ReleaseMouseButton(0);
    for (double waited = 0; waited < seconds; waited += platform::TestLoop::kFrame) {
      // Frame() stands first so that polling goes on after a hit; with `fired` first, the short
      // circuit would skip the remaining frames.
      fired = Frame() || fired;
    }
    return fired;
  }
  bool Frame() {
    loop.Step(platform::TestLoop::kFrame);
    return detector.Check();
  }

  // The order of these members matters: input is built from loop and must be destroyed before it.
  platform::TestLoop loop;
  platform::input::Input input{loop};
  TripleTapCheatDetector detector{0.5};
};

TEST_F(TripleTapCheatDetectorTest, ThreeQuickTapsFireAndAPauseStartsTheCountAgain) {
  EXPECT_FALSE(TapThenWait(0.3));
  EXPECT_FALSE(TapThenWait(0.3));
  // The third press fires on its own frame, so the 0.7 s after it cannot spoil the result.
  EXPECT_TRUE(TapThenWait(0.7));
  EXPECT_FALSE(TapThenWait(0.3));
  EXPECT_FALSE(TapThenWait(0.7));  // too long a pause
  EXPECT_FALSE(TapThenWait(0.3));
  EXPECT_FALSE(TapThenWait(0.3));
  EXPECT_TRUE(TapThenWait(0.3));
}

}  // namespace
}  // namespace metagame_screens
