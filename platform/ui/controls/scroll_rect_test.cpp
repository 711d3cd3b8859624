/*
 * Drives a vertical, clamped ScrollRect through its normalized position, a touch drag and the
 * wheel. The view is 200 pixels high and the content 1000, so the content's anchored y runs from 0
 * at the top to 800 at the bottom. The tests feed input, let Frame() process it, then compare that
 * y with the expected offset.
 */
#include "platform/ui/controls/scroll_rect.hpp"

#include <gtest/gtest.h>

#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/testing/ui_test_fixture.hpp"

namespace platform::ui {
namespace {

class ScrollRectTest : public testing::UiTest {
 protected:
  // The content spans the view's width and hangs from its top edge by its top pivot. Its vertical
  // anchors coincide, so the size delta of 1000 is its full height.
  ScrollRectTest() {
    viewport.AddComponent<Image>();
    viewport.AddComponent<Mask>();
    RectTransform& c = RectOf(content);
    c.SetAnchorMin({0, 1});
    c.SetAnchorMax({1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, 1000});
    scroll.SetContent(&c);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  }

  // Members initialize in this order, before the constructor body: each object needs the parent
  // declared above it.
  EventSystem& system = MakeEventSystem();
  GameObject& canvas = MakeCanvas();
  GameObject& viewport = MakeAt("Viewport", canvas, {100, 100, 200, 200});
  ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
  GameObject& content = Make("Content", viewport);
};

TEST_F(ScrollRectTest, TheNormalizedPositionMovesTheContentAtOnce) {
  GameObject& item = MakeAt("Item", content, {0, 0, 200, 100});  // the content's bottom
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1) << "starts at the top";
  // The view's top is at 100 + 200 = 300, and the content's bottom lies 1000 below it.
  EXPECT_FLOAT_EQ(RectOf(item).GetWorldCorners()[0].y, 300 - 1000);

  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 800);
  EXPECT_FLOAT_EQ(RectOf(item).GetWorldCorners()[0].y, 100) << "corners are current";

  // A quarter up from the bottom leaves three quarters of the 800 hidden pixels above the view:
  // 600.
  scroll.SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 600);

  std::vector<Vector2> heard;
  scroll.OnValueChanged().AddListener([&](Vector2 v) { heard.push_back(v); });
  scroll.SetVerticalNormalizedPosition(-0.5f);
  Frame();
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0) << "clamped in the late update";
  ASSERT_FALSE(heard.empty());
  EXPECT_FLOAT_EQ(heard.back().y, 0);
  Frame();
  EXPECT_EQ(heard.size(), 1u) << "nothing moves, nothing is told";
}

TEST_F(ScrollRectTest, DraggingScrollsTheContentInsteadOfClickingWhatWasPressed) {
  // The content's bottom starts at -700, so this button covers screen y 100 to 200, under the
  // touch at 150.
  auto& button = MakeAt("Button", content, {0, 800, 200, 100}).AddComponent<Button>();
  button.GetGameObject().AddComponent<Image>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });

  input.BeginTouch(0, {200, 150});
  Frame();
  for (float y = 160; y <= 200; y += 10) {
    input.MoveTouch(0, {200, y});
    Frame();
  }
  EXPECT_TRUE(scroll.IsDragging());
  // The drag starts once past the threshold (10 px), at 160, and follows the finger from there.
  EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 40);
  input.EndTouch(0);
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll.IsDragging());
  const float released = RectOf(content).AnchoredPosition().y;
  Frame();
  EXPECT_GT(RectOf(content).AnchoredPosition().y, released) << "inertia carries it on";

  // Leftover inertia would carry the content away again, and the tap needs the button back at its
  // starting place.
  scroll.StopMovement();
  scroll.SetVerticalNormalizedPosition(1);
  Tap({200, 150});
  EXPECT_EQ(clicks, 1) << "a tap without a drag still clicks";
}

TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsItWithinItsBounds) {
  MakeAt("Item", content, {0, 900, 200, 100}).AddComponent<Image>();
  input.Scroll({200, 200}, {0, -150});  // towards the player: further down the list
  Frame();
  EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 150);

  // From 150 this would lead to -850, which the clamp turns into 0.
  input.Scroll({200, 200}, {0, 1000});  // far back up: clamped at the top
  Frame();
  EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 0);

  input.Scroll({600, 600}, {0, -150});  // outside the view
  Frame();
  EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace platform::ui
