/*
 * Plays the mini-game through the real screen: the fixture runs a level up to the ants' screen,
 * and the tests tap Play and the ants while stepping the loop. They cover a full win, an ant that
 * walks away and a reopening during a game. The helpers look up the view and the ants afresh on
 * each call, since both can go away between steps. The waits are chosen against the 0.5 s bar
 * tween, the 3 s walk and the spawn gap of 1 to 2 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/level_result.hpp"
#include "game_screens/level_complete/level_complete_screen_presenter.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_presenter.hpp"
#include "game_screens/testing/mini_game_test.hpp"

namespace game_screens::minigames {
namespace {

class CatchAntMiniGameTest : public testkit::MiniGameTest {
 protected:
  void SetUp() override {
    PlayLevelUntilItsIntroEnds(4);
    ASSERT_NE(View(), nullptr) << "the intro opened the ants' screen";
  }

  CatchAntMiniGameScreenView* View() {
    return engine.FindObjectOfType<CatchAntMiniGameScreenView>();
  }
  // Needs an open view, as it dereferences View() without a check.
  CatchAntGameController& Game() { return *View()->catchAntGameController; }
  std::vector<AntView*> Ants() {
    std::vector<AntView*> ants;
    for (platform::Transform* child : Game().AntHolder()->Children()) {
      if (auto* ant = child->GetGameObject().GetComponent<AntView>()) ants.push_back(ant);
    }
    return ants;
  }
  screenflow::ScreenStatus Status() {
    return Finish(Manager().GetScreen<CatchAntMiniGameScreenPresenter>())->ScreenStatus();
  }
  // Taps ants until one is caught: the one nearest the middle, as one near the edge may walk off
  // before the finger lands.
  void CatchOne() {
    const int before = Game().AntCatchCount().Value();
    for (int tries = 0; tries < 20 && Game().AntCatchCount().Value() == before; ++tries) {
      loop.RunUntil([&] { return !Ants().empty(); }, 200);
      ASSERT_FALSE(Ants().empty());
      AntView* nearest = nullptr;
      for (AntView* ant : Ants()) {
        // Squared distances from the origin are enough to compare, and the play area is centred
        // there.
        if (nearest == nullptr || ant->Rect().AnchoredPosition().SqrMagnitude() <
                                      nearest->Rect().AnchoredPosition().SqrMagnitude()) {
          nearest = ant;
        }
      }
      TapOn(*nearest);
    }
    // Tests for a change, not for before + 1: the tenth catch stops the game, which takes the
    // count from 9 back to 0.
    ASSERT_NE(Game().AntCatchCount().Value(), before) << "caught (the tenth ends the game)";
  }
};

TEST_F(CatchAntMiniGameTest, TenCaughtAntsEndTheLevelWithAGoodResultAndNoAntLeft) {
  EXPECT_EQ(View()->txtAntCount->GetText(), "10");
  EXPECT_FLOAT_EQ(View()->sldAntCount->Value(), 1);
  EXPECT_TRUE(Ants().empty());

  TapOn(*View()->btnPlay);
  EXPECT_FALSE(View()->btnPlay->GetGameObject().ActiveSelf());
  ASSERT_EQ(Ants().size(), 1u) << "the first ant comes on the Play frame";
  EXPECT_EQ(Ants()[0]->SkeletonGraphic()->GetCurrent(0)->animation, "walk");

  for (int caught = 1; caught <= 6; ++caught) CatchOne();
  EXPECT_EQ(View()->txtAntCount->GetText(), "4");
  // Longer than the 0.5 s tween, so the bar has settled at (10 - 6) / 10 = 0.4.
  loop.RunFor(0.6);
  EXPECT_NEAR(View()->sldAntCount->Value(), 0.4f, 1e-4);

  for (int caught = 7; caught <= 9; ++caught) CatchOne();
  EXPECT_EQ(Status(), screenflow::ScreenStatus::Opened);
  CatchOne();
  EXPECT_EQ(Status(), screenflow::ScreenStatus::Closed);
  // Destroyed ants leave the holder at the end of a frame, so one step is needed before the check.
  Step();
  EXPECT_TRUE(Ants().empty()) << "gone as the screen closes";
  loop.RunFor(0.3);
  EXPECT_EQ(SceneService<game::LevelResult>()->CutSceneOption, game::CutSceneOption::Good);
  const auto levelComplete = [&] {
    return std::dynamic_pointer_cast<level_complete::LevelCompleteScreenPresenter>(
               Manager().CurrentActiveScreen().Value()) != nullptr;
  };
  loop.RunUntil(levelComplete, 300);
  EXPECT_TRUE(levelComplete()) << "the level-complete screen follows";
  // Five seconds outlast the longest spawn gap of 2 s, so a loop still running would have shown an
  // ant.
  loop.RunFor(5);
  EXPECT_TRUE(Ants().empty()) << "no ant spawns after the game";
}

TEST_F(CatchAntMiniGameTest, AnAntThatWalksPastTheEdgeIsGoneWithoutCounting) {
  TapOn(*View()->btnPlay);
  AntView& ant = *Ants().front();
  const platform::media::Bounds area = Game().PhoneBound();
  // A target beyond the right edge, reached in 3 s: the ant is gone once it crosses it.
  auto random = std::make_shared<platform::ScriptedRandom>(
      std::initializer_list<double>{area.extents.x + AntView::BoundOffset, 0});
  ant.SetRandom(random);
  // From 10 inside the edge to 100 beyond it is 110 units in 3 s, about 37 a second. The edge is
  // crossed after about 0.27 s: the ant is alive at 0.2 s and gone by 0.7 s, before a second ant
  // is due.
  ant.InitAnt(area.extents.x - 10, 0);
  ant.MoveAround(area);
  platform::Ref<platform::GameObject> object(ant.GetGameObject());
  loop.RunFor(0.2);
  EXPECT_TRUE(object);
  loop.RunFor(0.5);
  EXPECT_FALSE(object);
  EXPECT_EQ(Game().AntCatchCount().Value(), 0);
  EXPECT_EQ(View()->txtAntCount->GetText(), "10");
}

TEST_F(CatchAntMiniGameTest, ReopeningStartsIdleAndTheEarlierGamesSpawnLoopIsOver) {
  TapOn(*View()->btnPlay);
  CatchOne();
  loop.RunFor(1.5);  // inside a wait of the first game's loop
  Finish(Manager().OpenScreen<CatchAntMiniGameScreenPresenter>());
  Step();
  EXPECT_TRUE(Ants().empty());
  EXPECT_EQ(View()->txtAntCount->GetText(), "10");
  EXPECT_TRUE(View()->btnPlay->GetGameObject().ActiveSelf());
  // Longer than the 2 s maximum gap, so the wait left over from the first game would have run out
  // by now.
  loop.RunFor(3);
  EXPECT_TRUE(Ants().empty()) << "the first game's loop ended with it";
}

}  // namespace
}  // namespace game_screens::minigames
