/*
 * Plays the level-complete screen on a running main scene and checks what it pays, which meter it
 * raises and where the game goes afterwards. A fixture opens the screen with a chosen outcome; the
 * tests then press its buttons, run the loop by hand and decide how a pending ad ends. Where coins
 * and level are checked, they are compared with values read before the screen opens, so the saved
 * amounts themselves do not matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_screens/level_complete/level_complete_screen_presenter.hpp"
#include "game_screens/testing/road_test.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"

namespace game_screens::level_complete {
namespace {

class LevelCompleteTest : public testkit::RoadTest {
 protected:
  // The screen after a level of outcome `option`, on a running main scene at step Cutscene.
  LevelCompleteScreenView& Complete(game::CutSceneOption option) {
    // The order counts: the level result comes from the loaded scene's services, so it is set
    // after LoadMain, and the outcome has to be in place before the screen opens and acts on it.
    SavedStep(game::GameplayStep::Cutscene);
    LoadMain();
    SceneService<game::LevelResult>()->CutSceneOption = option;
    // Any phase but 0 would do: the good-outcome test expects 0 afterwards, which would prove
    // nothing if the phase began there.
    Resolve<game::GameDataState>()->CutsceneDataState.CutscenePhase = 2;
    Manager().OpenScreen<LevelCompleteScreenPresenter>().Forget();
    return WaitFor<LevelCompleteScreenView>();
  }
  int Coins() {
    return Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue("Coin");
  }
  int Level() { return Resolve<metagame::TavexLevelDataController>()->CurrentLevel(); }
  static void Point(LevelCompleteScreenView& view, float z) {
    // Sets the same angle that CurrentLevel reads back. No frame runs between the two calls, so
    // the swing cannot move the pointer in the meantime.
    view.pendulumView->GetTransform().Find("Pointer")->SetEulerAngles({0, 0, z});
  }
};

TEST_F(LevelCompleteTest, TheSegmentUnderThePointerSetsTheRewardAndTheLowerSegmentOwnsABoundary) {
  LevelCompleteScreenView& view = Complete(game::CutSceneOption::None);
  PendulumView& pendulum = *view.pendulumView;
  // An angle of -12 reads back as 348, where segment 1 (324 to 348) ends and segment 2 begins; the
  // lower one is tested first and wins. An angle of -61 reads back as 299, just short of the first
  // boundary at 300, so it gives -1.
  struct Case {
    float z;
    int segment;
    int coins;
  };
  // Boundaries -60, -36, -12, 12, 36, 60.
  for (const Case& c :
       {Case{-12, 1, 300}, Case{300, 0, 200}, Case{0, 2, 500}, Case{12, 2, 500}, Case{40, 4, 200},
        Case{60, 4, 200}, Case{90, -1, 100}, Case{-61, -1, 100}}) {
    Point(view, c.z);
    EXPECT_EQ(pendulum.CurrentLevel(), c.segment) << c.z;
    EXPECT_EQ(LevelCompleteScreenPresenter::RewardOf(c.segment), c.coins) << c.z;
  }
  // The swing reports each segment it enters.
  ASSERT_TRUE(pendulum.Vacillating());
  std::set<std::string> shown;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    shown.insert(view.txtReward->GetText());
  }
  // The swing turns around at the outer boundaries, so the 100 that belongs to segment -1 must not
  // show up.
  EXPECT_EQ(shown, (std::set<std::string>{"200", "300", "500"}));
}

TEST_F(LevelCompleteTest, AGoodOutcomeRaisesHeavenAndClaimPaysTheStoppedSegmentOnceThenRuns) {
  // A good outcome adds 0.15, and starting from 0.9 takes the sum past a full meter: the stored
  // 1.05 can then be told apart from the 1.0 on the slider.
  Pet().HeavenPoint = 0.9f;
  const int coins = Coins();
  const int level = Level();
  LevelCompleteScreenView& view = Complete(game::CutSceneOption::Good);
  EXPECT_FLOAT_EQ(Pet().HeavenPoint, 1.05f);
  EXPECT_FLOAT_EQ(Pet().HellPoint, 0.0f);
  EXPECT_EQ(Resolve<game::GameDataState>()->CutsceneDataState.CutscenePhase, 0);
  EXPECT_EQ(view.imgCharacteristic->GetSprite()->name, "LevelComplete_EmblemGood");
  EXPECT_FALSE(view.btnClose->Enabled()) << "Close waits 3 s";
  loop.RunFor(2.2);
  EXPECT_FLOAT_EQ(view.sldCharacteristic->Value(), 1.0f) << "1.05 shown clamped";
  loop.RunFor(1.0);
  EXPECT_TRUE(view.btnClose->Enabled());

  Press(view.btnClaimReward);
  // Read once the press has stopped the pointer. The payment at the end is checked against this
  // segment, although a skipped ad lies in between.
  const int segment = view.pendulumView->CurrentLevel();
  loop.RunFor(0.5);
  EXPECT_EQ(view.pendulumView->CurrentLevel(), segment) << "the pointer stopped";
  Press(view.btnClaimReward);
  Press(view.btnClose);
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"rewarded BtnClaimReward"})
      << "presses while the ad is on its way do nothing";
  meta.ads->SkipRewarded();
  EXPECT_EQ(Coins(), coins) << "a skipped ad pays nothing";

  // The skipped ad must have freed the buttons again, or this press would start no second ad.
  Press(view.btnClaimReward);
  meta.ads->CompleteRewarded();
  ASSERT_TRUE(WaitForState("RunningBrambletState"));
  EXPECT_EQ(Coins(), coins + LevelCompleteScreenPresenter::RewardOf(segment));
  EXPECT_EQ(Level(), level + 1);
  EXPECT_EQ(CurrentStep(), game::GameplayStep::Running);
}

TEST_F(LevelCompleteTest, ClosePaysFiftyAfterTheInterstitialAndAReopenedScreenPaysNothingMore) {
  // Keeps the interstitial pending, which leaves room to look at the coins and open the screen a
  // second time before the game runs on.
  meta.ads->holdInterstitials = true;
  const int coins = Coins();
  LevelCompleteScreenView& view = Complete(game::CutSceneOption::Hybrid);
  EXPECT_FLOAT_EQ(Pet().HeavenPoint, 0.0f);
  EXPECT_FLOAT_EQ(Pet().HellPoint, 0.0f);
  EXPECT_EQ(view.imgCharacteristic->GetSprite()->name, "LevelComplete_EmblemHybrid");
  loop.RunFor(3.1);
  Press(view.btnClose);
  // The fifty coins are already there while the ad is still pending.
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"inter BtnExit"});
  // Opened again for the same level before it is passed: nothing more to pay.
  auto presenter = Finish(Manager().GetScreen<LevelCompleteScreenPresenter>());
  Finish(presenter->OpenViewAsync());
  meta.ads->FinishInterstitial(false);  // whether or not an ad showed
  ASSERT_TRUE(WaitForState("RunningBrambletState"));
  // A second payment on reopening would make this 100 more instead of 50.
  EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(LevelCompleteTest, ReplayPaysFiftyOnlyAfterItsAdAndPlaysTheLevelAgain) {
  const int coins = Coins();
  const int level = Level();
  LevelCompleteScreenView& view = Complete(game::CutSceneOption::Bad);
  EXPECT_FLOAT_EQ(Pet().HellPoint, 0.15f);
  Press(view.btnReplay);
  meta.ads->SkipRewarded();
  EXPECT_EQ(Coins(), coins) << "no ad, no coins";
  Press(view.btnReplay);
  meta.ads->CompleteRewarded();
  // Checked right after the ad ends without running the loop: the coins and the return to the
  // level do not wait for a later frame.
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(CurrentState(), "LevelGameplayState");
  EXPECT_EQ(Level(), level) << "not passed";
  EXPECT_EQ(CurrentStep(), game::GameplayStep::Cutscene);
}

}  // namespace
}  // namespace game_screens::level_complete
