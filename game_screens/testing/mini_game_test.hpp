#pragma once

#include <string>

#include "game/data/game_data_state.hpp"
#include "game_screens/flow/cutscene/cutscene_director.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/evaluate_next_game_state.hpp"
#include "game_screens/testing/game_flow_test.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/engine/transform.hpp"

namespace game_screens::testkit {

// A level of the game's content played up to its mini-game, and the player's fingers: taps and
// swipes fed to the input as the desktop front end feeds them.
class MiniGameTest : public GameFlowTest {
 protected:
  static constexpr platform::Vector2 kMiddle{540, 960};

  // From the home screen into `level`, through its intro, until the intro has handed over.
  void PlayLevelUntilItsIntroEnds(int level) {
    Resolve<game::GameDataState>()->CurrentGameplayStep = game::GameplayStep::Cutscene;
    LoadMain();
    // As a player does: Play once the home screen has opened.
    loop.RunFor(1);
    Resolve<metagame::TavexLevelDataController>()->SelectLevel(level);
    Machine().TransitionTo<flow::EvaluateNextGameState>();
    loop.RunUntil([&] { return CurrentState() == "IntroCutSceneState"; }, 300);
    EXPECT_EQ(CurrentState(), "IntroCutSceneState");
    loop.RunUntil([&] { return CurrentState() != "IntroCutSceneState"; }, 600);
    // The mini-game's screen loads, then plays its intro.
    loop.RunUntil(
        [&] {
          const auto& screen = Manager().CurrentActiveScreen().Value();
          return screen && screen->ScreenStatus() == screenflow::ScreenStatus::Opened;
        },
        300);
    loop.RunFor(0.3);
  }

  flow::LevelManager& Levels() { return *SceneService<flow::LevelManager>(); }
  platform::GameObject& LevelObject(const std::string& path) {
    return Levels().CurrentCutsceneView()->GetTransform().Find(path)->GetGameObject();
  }
  bool DirectorPlaying(const std::string& path) {
    return LevelObject(path).GetComponent<flow::CutsceneDirector>()->IsPlaying();
  }

  // Where the object's pivot is on the screen (the canvas's world space is screen pixels).
  static platform::Vector2 ScreenPointOf(const platform::Component& component) {
    const platform::Vector3 at = component.GetTransform().Position();
    return {at.x, at.y};
  }
  // A finger down and up at once.
  void Tap(platform::Vector2 at) {
    input.BeginTouch(0, at);
    input.EndTouch(0);
    Step(2);
  }
  void TapOn(const platform::Component& component) { Tap(ScreenPointOf(component)); }
  // A finger put down at `from`, moved to `to` over `frames` frames and lifted there.
  void Swipe(platform::Vector2 from, platform::Vector2 to, int frames = 4) {
    input.BeginTouch(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      input.MoveTouch(0, from + (to - from) * (static_cast<float>(i) / frames));
      Step();
    }
    input.EndTouch(0);
    Step();
  }
};

}  // namespace game_screens::testkit
