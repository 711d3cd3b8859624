/*
 * Drives the effect helpers with a hand-stepped loop, so waits and tweens advance only when a test
 * runs it. The animation tests read object scales at chosen moments, a little past each 0.5 s
 * tween or on either side of the 2 s delay. The collider test steps single frames and compares the
 * collider size with the rectangle.
 */
#include <gtest/gtest.h>

#include "metagame/effects/tavex_animation_helper.hpp"
#include "metagame/effects/tavex_auto_size_box_2d_collider_with_rect_transform.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/media/physics/box_collider_2d.hpp"

namespace metagame {
namespace {

class TavexAnimationHelperTest : public ::testing::Test {
 protected:
  platform::GameObject& Make(const char* name) {
    auto& object = engine.CreateGameObject(name);
    object.GetTransform().SetLocalScale(platform::Vector3::One());
    return object;
  }
  // One axis is enough, since the helper scales all three alike.
  static float Scale(const platform::GameObject& object) {
    return object.GetTransform().LocalScale().x;
  }

  // Members are built in this order: the engine needs the loop, and Make needs the engine to
  // create the three objects.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::GameObject& watchAd = Make("WatchAd");
  platform::GameObject& free = Make("Free");
  platform::GameObject& noThanks = Make("NoThanks");
  TavexAnimationHelper helper;
};

TEST_F(TavexAnimationHelperTest, ANewSwapCancelsTheNoThanksDelayOfTheRunningOne) {
  free.GetTransform().SetLocalScale(platform::Vector3::One());
  // The forced swap sets the scales at once and starts its 2 s wait for the no-thanks button.
  helper.SetActiveFreeObject(false, watchAd, free, noThanks, /*force=*/true);
  EXPECT_EQ(Scale(watchAd), 1);
  EXPECT_EQ(Scale(free), 0);
  EXPECT_EQ(Scale(noThanks), 0);
  loop.RunFor(1.0);
  // Starts 1 s into that wait, so the first swap still has a pending step to cancel.
  helper.SetActiveFreeObject(true, watchAd, free, noThanks);
  loop.RunFor(0.55);  // the buttons scaled down, then the free object starts to grow
  EXPECT_EQ(Scale(watchAd), 0);
  loop.RunFor(0.55);
  EXPECT_FLOAT_EQ(Scale(free), 1);
  loop.RunFor(1.5);  // past the first swap's 2 s: its no-thanks button never comes
  EXPECT_EQ(Scale(noThanks), 0);
}

TEST_F(TavexAnimationHelperTest, AnUnforcedSwapBackBringsTheNoThanksButtonTwoSecondsAfterTheAd) {
  helper.SetActiveFreeObject(true, watchAd, free, noThanks, /*force=*/true);
  EXPECT_EQ(Scale(free), 1);
  EXPECT_EQ(Scale(watchAd), 0);
  EXPECT_EQ(Scale(noThanks), 0);
  loop.RunFor(3);
  EXPECT_EQ(Scale(noThanks), 0);  // forced and active: the buttons stay hidden

  helper.SetActiveFreeObject(false, watchAd, free, noThanks);
  // The extra 0.05 s leaves room for the frames on which the wait ends and the second tween
  // starts.
  loop.RunFor(1.05);  // 0.5 s down, then 0.5 s up
  EXPECT_EQ(Scale(free), 0);
  EXPECT_FLOAT_EQ(Scale(watchAd), 1);
  // 2.45 s after the call, while the no-thanks button is due at 0.5 + 2 = 2.5 s. The next 0.6 s
  // reach 3.05 s, just past the end of its 0.5 s growth.
  loop.RunFor(1.4);  // 2 s after the watch-ad button started back
  EXPECT_EQ(Scale(noThanks), 0);
  loop.RunFor(0.6);
  EXPECT_FLOAT_EQ(Scale(noThanks), 1);
}

TEST(TavexAutoSizeBox2DCollider, TakesTheRectSizeAtStartAndEveryFrameOnlyWhenAsked) {
  platform::TestLoop loop;
  platform::Engine engine(loop);
  auto& object = engine.CreateGameObject("Box", nullptr, platform::TransformKind::Rect);
  // The cast holds because the object was created with a Rect transform.
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetSizeDelta({200, 80});
  auto& collider = object.AddComponent<platform::media::BoxCollider2D>();
  object.AddComponent<TavexAutoSizeBox2DColliderWithRectTransform>();
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(collider.Size(), platform::Vector2(200, 80));
  rect.SetSizeDelta({50, 50});
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(collider.Size(), platform::Vector2(200, 80));  // autoSizeOnUpdate is off
}

}  // namespace
}  // namespace metagame
