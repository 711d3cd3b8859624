/*
 * Drives the home and in-level screens through the screen manager: a test opens a home, runs the
 * loop so the opening can finish, presses buttons and checks the active presenter class or the
 * trace a press leaves. The fixture calls Start in its constructor, so a test can open screens at
 * once.
 */
#include <gtest/gtest.h>

#include "metagame_screens/home/tavex_gameplay_screen_presenter.hpp"
#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"
#include "metagame_screens/home/tavex_home_tap_to_play_screen_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"

namespace metagame_screens {
namespace {

class LevelFlowScreensTest : public testing::TemplateScreensTest {
 protected:
  LevelFlowScreensTest() { Start(); }
  // Gives "none" when no screen is active, so a failed opening shows up as a readable mismatch
  // instead of a null dereference.
  std::string Current() {
    auto current = Manager().CurrentActiveScreen().Value();
    return current ? std::string(current->Class()->name) : "none";
  }
};

TEST_F(LevelFlowScreensTest, TapToPlayLeadsToTheGameplayBarAndItsHomeBack) {
  auto home = Finish(Manager().OpenScreen<TavexHomeTapToPlayScreenPresenter>());
  loop.RunFor(1);
  ASSERT_EQ(Current(), "TavexHomeTapToPlayScreenPresenter");
  // The home adds its tap listener only after its own opening has finished, so the loop has to run
  // before this press.
  Press(*home->View()->TaptoplayButton);
  loop.RunFor(1);
  ASSERT_EQ(Current(), "TavexGameplayScreenPresenter");
  auto bar = Resolve<screenflow::IScreenManager>()->LoadedScreen(
      screenflow::PresenterClassOf<TavexGameplayScreenPresenter>());
  auto& gameplay = static_cast<TavexGameplayScreenPresenter&>(*bar);
  EXPECT_EQ(gameplay.View()->LevelText->GetText(), "Level 1");
  EXPECT_FALSE(gameplay.View()->BtnSkip->Interactable());  // until a "skip_level" ad is ready
  ads->rewardedReady = true;
  Step();
  EXPECT_TRUE(gameplay.View()->BtnSkip->Interactable());
  Press(*gameplay.View()->BtnHome);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeTapToPlayScreenPresenter");
}

TEST_F(LevelFlowScreensTest, TheSimpleHomeOpensAndItsButtonsClickLikeTemplateButtons) {
  auto home = Finish(Manager().OpenScreen<TavexHomeSimpleScreenPresenter>());
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
  // OnClickPlay is an empty hook, so the recorded event is what shows that the press arrived.
  Press(*home->View()->PlayButton);
  EXPECT_FALSE(analytics->events.empty());  // ButtonClick
}

}  // namespace
}  // namespace metagame_screens
