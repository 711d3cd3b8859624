/*
 * Feeds events and steps the loop by hand to pin down in which frame each change becomes visible.
 * The cases cover touch phases, the simulated mouse, the order of waiting events and values that
 * last a single frame.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/testing/test_loop.hpp"

namespace platform::input {
namespace {

// The loop is declared before the input, so it is built first and destroyed last; the input's
// destructor still needs it to remove its system.
struct InputTest : ::testing::Test {
  void Frame() { loop.Step(TestLoop::kFrame); }
  TestLoop loop;
  Input input{loop};
};

TEST_F(InputTest, AQuickTapSpansTwoFramesAndDrivesMouseButtonZero) {
  input.BeginTouch(3, {10, 20});
  // Begin and end are queued together, but the end is refused while the touch is Began and so
  // takes effect one frame later.
  input.EndTouch(3);
  EXPECT_EQ(input.TouchCount(), 0) << "fed events wait for the next frame";

  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vector2(10, 20));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.MousePosition(), Vector2(10, 20));
  EXPECT_FALSE(input.MousePresent()) << "a simulated mouse is not a mouse";

  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(input.GetMouseButton(0));
  // The finished touch stays listed for this frame, and no finger is down any more, which gives
  // the simulated button its up edge.
  EXPECT_TRUE(input.GetMouseButtonUp(0));

  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_THROW((void)input.GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, TouchesMoveOrStandStillAndAccumulateTheirDelta) {
  input.BeginTouch(0, {0, 0});
  input.MoveTouch(0, {5, 0});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began) << "a move keeps the touch beginning";
  EXPECT_EQ(input.GetTouch(0).position, Vector2(5, 0));

  input.MoveTouch(0, {8, 1});
  input.MoveTouch(0, {10, 4});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // Both moves count from (5, 0), where the previous frame left the touch: (3, 1) plus (2, 3).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(5, 4));

  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));

  input.BeginTouch(1, {50, 50});
  input.CancelTouch(0);
  input.MoveTouch(7, {1, 1});  // no such finger
  Frame();
  // The canceled touch remains for one frame, so finger 0 keeps index 0 and the new finger follows
  // at index 1.
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButton(0)) << "still held while a finger is down";
}

TEST_F(InputTest, EventsKeepTheirOrderWhenOneWaitsForTheNextFrame) {
  input.PressKey(KeyCode::Escape);
  input.ReleaseKey(KeyCode::Escape);
  input.PressMouseButton(1);
  input.TypeText("ab");
  // The press is applied and the release refused, which also holds back the mouse button and the
  // text although neither conflicts with the key.
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_FALSE(input.GetMouseButton(1)) << "fed after the release, so it waits with it";
  EXPECT_EQ(input.InputString(), "");

  // The key's down mark is cleared first, so all three waiting events now apply in one go.
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.MousePresent());
  EXPECT_EQ(input.InputString(), "ab");

  Frame();
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  EXPECT_EQ(input.InputString(), "");
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenSimulationIsOff) {
  input.SetSimulateMouseWithTouches(false);
  input.BeginTouch(0, {30, 40});
  Frame();
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_FALSE(input.GetMouseButton(0));
  // No mouse event was fed either, so the position keeps its initial value.
  EXPECT_EQ(input.MousePosition(), Vector2(0, 0));
}

TEST_F(InputTest, WheelTurnsOfAFrameAddUpAndLastOneFrame) {
  input.Scroll({5, 6}, {0, 40});
  input.Scroll({7, 8}, {10, -100});
  Frame();
  // The deltas add up, 0 + 10 and 40 - 100, while the position is simply the last one fed.
  EXPECT_EQ(input.ScrollDelta(), Vector2(10, -60));
  EXPECT_EQ(input.ScrollPosition(), Vector2(7, 8));
  Frame();
  EXPECT_EQ(input.ScrollDelta(), Vector2(0, 0));
}

}  // namespace
}  // namespace platform::input
