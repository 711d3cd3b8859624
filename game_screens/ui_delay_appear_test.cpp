/*
 * Plays the default timing, a 3 s wait and a 1 s fade, on a simulated loop and checks alpha and
 * input around its edges.
 */
#include "game_screens/ui_delay_appear.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/core/canvas_group.hpp"

namespace game_screens {
namespace {

class UIDelayAppearTest : public ::testing::Test {
 protected:
  // The order matters: engine is built on loop, element on engine, and both components on element.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::GameObject& element = engine.CreateGameObject("BtnClose");
  platform::ui::CanvasGroup& group = element.AddComponent<platform::ui::CanvasGroup>();
  UIDelayAppear& appear = element.AddComponent<UIDelayAppear>();
};

TEST_F(UIDelayAppearTest, AppearsAfterItsDelayInRealTimeEvenWhenTimeIsFrozen) {
  loop.SetTimeScale(0);
  appear.Show();
  EXPECT_EQ(group.Alpha(), 0.0f);
  EXPECT_FALSE(group.BlocksRaycasts());
  loop.RunFor(2.9);
  EXPECT_EQ(group.Alpha(), 0.0f);
  // 2.9 + 1.2 = 4.1 s, just past the 3 s wait plus the 1 s fade.
  loop.RunFor(1.2);
  EXPECT_EQ(group.Alpha(), 1.0f);
  EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(UIDelayAppearTest, AReopeningCancelsTheEarlierPendingFadeIn) {
  appear.Show();
  loop.RunFor(2.0);
  appear.Hide();
  // 3.1 s after the first Show its wait would have ended, while the fade-out begun at 2 s is over.
  loop.RunFor(1.1);
  EXPECT_EQ(group.Alpha(), 0.0f);
  EXPECT_FALSE(group.BlocksRaycasts());
  appear.Show();
  loop.RunFor(2.0);  // 4 s after the first opening: the first fade-in must not come
  EXPECT_EQ(group.Alpha(), 0.0f);
  loop.RunFor(2.1);
  EXPECT_EQ(group.Alpha(), 1.0f);
}

}  // namespace
}  // namespace game_screens
