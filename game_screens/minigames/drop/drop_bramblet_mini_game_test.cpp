/*
 * Plays level 2 up to its drop mini-game and drives it with button presses, taps and simulated
 * time. The first test follows one whole game: Play closes the gate screen and swaps the scene
 * parts, later taps drop pets, and the last landing leads to the outro. The second opens the
 * screen again during a game and checks that pets, tap count and activation start over. Both let
 * loop.RunFor finish a fall before they read where a pet landed or tap for the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/level_result.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_manager.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_screen_presenter.hpp"
#include "game_screens/testing/mini_game_test.hpp"

namespace game_screens::minigames {
namespace {

class DropBrambletMiniGameTest : public testkit::MiniGameTest {
 protected:
  DropBrambletMiniGameView& Game() { return *Levels().DropBrambletMiniGameView(); }
  DropBrambletMiniGameScreenView* Screen() {
    return engine.FindObjectOfType<DropBrambletMiniGameScreenView>();
  }
  bool Shown(const platform::Transform* part) { return part->GetGameObject().ActiveInHierarchy(); }
  // The pets standing in the mini-game's part.
  std::vector<platform::Transform*> Bramblets() {
    std::vector<platform::Transform*> found;
    for (platform::Transform* child : Game().MiniGameHolder()->Children()) {
      // ActiveSelf ignores a hidden parent, so an empty result means the pets themselves were
      // switched off or moved out, even while the holder is hidden.
      if (child->Name() == "BrambletView" && child->GetGameObject().ActiveSelf()) {
        found.push_back(child);
      }
    }
    return found;
  }
};

TEST_F(DropBrambletMiniGameTest, TapsDropThreePetsOneByOneThenTheOutroPlays) {
  PlayLevelUntilItsIntroEnds(2);
  ASSERT_EQ(CurrentState(), "EvaluateNextActionState");
  ASSERT_NE(Screen(), nullptr) << "the intro opened the drop game's screen";
  EXPECT_FALSE(Shown(Game().MiniGameHolder()));
  Tap(kMiddle);
  EXPECT_TRUE(Bramblets().empty()) << "no pet before Play";

  TapOn(*Screen()->btnPlay);
  EXPECT_EQ(Finish(Manager().GetScreen<DropBrambletMiniGameScreenPresenter>())->ScreenStatus(),
            screenflow::ScreenStatus::Closed);
  EXPECT_TRUE(Shown(Game().MiniGameHolder()));
  EXPECT_FALSE(Shown(Game().AssetHolder()));

  Tap(kMiddle);
  // Half a second is enough for a dropped pet to show up: further down, one is already counted 0.4
  // s after its tap.
  loop.RunFor(0.5);
  EXPECT_TRUE(Bramblets().empty()) << "the first tap after Play only counts";

  // Each later tap drops the next, smaller pet; a tap while one falls is ignored.
  const float scales[] = {1.5f, 1.25f};
  const float heights[] = {0.615f, 1.068f};
  for (int pet = 0; pet < 2; ++pet) {
    Tap(kMiddle);
    loop.RunFor(0.4);
    ASSERT_EQ(Bramblets().size(), static_cast<std::size_t>(pet + 1));
    Tap(kMiddle);  // mid-fall
    // Together with the 0.4 s above, the checks come 1.2 s after the tap that dropped the pet,
    // when it rests at its final height.
    loop.RunFor(0.8);
    ASSERT_EQ(Bramblets().size(), static_cast<std::size_t>(pet + 1));
    const platform::Transform& landed = *Bramblets().back();
    EXPECT_NEAR(landed.LocalPosition().y, heights[pet], 1e-4);
    EXPECT_NEAR(landed.LocalPosition().x, -5.95f, 1e-4);
    EXPECT_NEAR(landed.LocalPosition().z, -0.59f, 1e-4);
    // The angle reads back in the range 0 to 360, so a yaw of -17.803 is compared as 342.197.
    EXPECT_NEAR(landed.LocalEulerAngles().y, 360 - 17.803f, 1e-3);
    EXPECT_FLOAT_EQ(landed.LocalScale().x, scales[pet]);
  }
  EXPECT_EQ(CurrentState(), "EvaluateNextActionState");

  Tap(kMiddle);
  loop.RunFor(0.5);
  EXPECT_EQ(Bramblets().size(), 3u);
  // This reaches 1.1 s after the last tap; at 0.5 s all three pets were still out.
  loop.RunFor(0.6);
  // The third landing ends the game: the level's scene is back, the pets are back in their pool,
  // the result is good and the outro of the first phase plays.
  EXPECT_TRUE(Bramblets().empty());
  EXPECT_FALSE(Shown(Game().MiniGameHolder()));
  EXPECT_TRUE(Shown(Game().AssetHolder()));
  EXPECT_EQ(SceneService<game::LevelResult>()->CutSceneOption, game::CutSceneOption::Good);
  EXPECT_EQ(CurrentState(), "OutroCutSceneState");
  EXPECT_TRUE(DirectorPlaying("Phase0/Outro"));
  loop.RunFor(2.6);
  EXPECT_FALSE(DirectorPlaying("Phase0/Outro"));
}

TEST_F(DropBrambletMiniGameTest, OpeningTheScreenAgainResetsTheGameUntilPlay) {
  PlayLevelUntilItsIntroEnds(2);
  TapOn(*Screen()->btnPlay);
  Tap(kMiddle);
  // The first tap only counts and the second drops a pet, so two taps leave one.
  Tap(kMiddle);
  loop.RunFor(1.2);
  ASSERT_EQ(Bramblets().size(), 1u);

  Finish(Manager().OpenScreen<DropBrambletMiniGameScreenPresenter>());
  EXPECT_TRUE(Bramblets().empty()) << "the earlier game's pet went back to its pool";
  auto manager = SceneService<DropBrambletMiniGameManager>();
  EXPECT_FALSE(manager->IsActivate());
  Tap(kMiddle);
  loop.RunFor(1.2);
  EXPECT_TRUE(Bramblets().empty()) << "taps wait for Play";

  TapOn(*Screen()->btnPlay);
  Tap(kMiddle);
  Tap(kMiddle);
  loop.RunFor(1.2);
  ASSERT_EQ(Bramblets().size(), 1u);
  // A tap count carried over from the earlier game would give the second pet's 1.25 here.
  EXPECT_FLOAT_EQ(Bramblets()[0]->LocalScale().x, 1.5f) << "the first pet again";
}

}  // namespace
}  // namespace game_screens::minigames
