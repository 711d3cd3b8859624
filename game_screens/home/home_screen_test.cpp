#include <gtest/gtest.h>

#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/home/home_screen_view.hpp"
#include "game_screens/testing/road_test.hpp"

namespace game_screens::home {
namespace {

class HomeScreenTest : public testkit::RoadTest {
 protected:
  std::string Thumb(HomeScreenView& view) {
    loop.RunUntil([&] { return view.thumbBram->GetSprite() != nullptr; }, 10);
    return view.thumbBram->GetSprite() ? view.thumbBram->GetSprite()->name : "";
  }
};

TEST_F(HomeScreenTest, ShowsTheSavedAgeAndMetersAsStoredAndTheDefaultThumbnail) {
  SavedStep(game::GameplayStep::Cutscene);
  Pet().Month = 14;
  Pet().HeavenPoint = 0.4f;
  Pet().HellPoint = 1.3f;  // above the slider's range
  LoadMain();
  EXPECT_EQ(CurrentState(), "GameHomeState");
  HomeScreenView& home = WaitFor<HomeScreenView>();
  EXPECT_EQ(home.txtMonth->GetText(), "1 Year 2 Months");
  EXPECT_FLOAT_EQ(home.sldHeaven->Value(), 0.4f);
  EXPECT_FLOAT_EQ(home.sldHell->NormalizedValue(), 1.0f) << "a full slider";
  EXPECT_EQ(Thumb(home), "Thumb_default") << "no LastSkin yet";
  EXPECT_TRUE(home.btnShop->GetGameObject().ActiveSelf());
  EXPECT_TRUE(home.btnDecor->GetGameObject().ActiveSelf());

  Press(home.btnPlay);
  EXPECT_EQ(CurrentState(), "LevelGameplayState") << "Play at step Cutscene starts the level";
  EXPECT_TRUE(meta.analytics->events.empty() == false) << "the template base tracks the click";
}

TEST_F(HomeScreenTest, TheThumbnailFollowsTheWornSkinAndAnUnlistedSkinShowsTheDefault) {
  SavedStep(game::GameplayStep::Running);
  LoadMain();
  struct Case {
    const char* lastSkin;
    const char* thumb;
  };
  for (const Case& c : {Case{"ItemCrown", "Thumb_hat"}, Case{"ItemBow", "Thumb_collar"},
                        Case{"ItemHat", "Thumb_hat"}, Case{"no_such_skin", "Thumb_default"}}) {
    meta.prefs->SetString("LastSkin", c.lastSkin);
    if (auto* shown = Shown<HomeScreenView>()) shown->thumbBram->SetSprite(nullptr);
    Machine().TransitionTo<flow::GameHomeState>();
    EXPECT_EQ(Thumb(WaitFor<HomeScreenView>()), c.thumb) << c.lastSkin;
  }
}

}  // namespace
}  // namespace game_screens::home
