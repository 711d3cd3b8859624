/*
 * Runs the game-state flow in the main scene: a new player's start, a resume from a saved step,
 * and one loop level from loading to its result and the next state. The tests fire signals or move
 * the state machine, let the loop run for some time, and compare the state's name, the shown
 * contexts and the sequence that plays.
 */
#include "game_screens/testing/game_flow_test.hpp"

#include <gtest/gtest.h>

#include "game/data/game_data_state.hpp"
#include "game/data/level_result.hpp"
#include "game/level/level_helper.hpp"
#include "game/signals/change_game_state_signal.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/evaluate_next_game_state.hpp"
#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/flow/states/good_cut_scene_state.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"

namespace game_screens::flow {
namespace {

class GameFlowTest : public testkit::GameFlowTest {
 protected:
  // Call it before LoadMain, since the saved step decides which state the scene starts in.
  void SavedStep(game::GameplayStep step) {
    Resolve<game::GameDataState>()->CurrentGameplayStep = step;
  }
  // Usable only once a level has been spawned.
  LevelCutsceneView& Level() { return *SceneService<LevelManager>()->CurrentCutsceneView(); }
  // `director` is the name of an object under "Phase0", so only that phase can be asked about.
  bool Playing(const char* director) {
    auto* object = Level().GetTransform().Find(std::string("Phase0/") + director);
    return object->GetGameObject().GetComponent<CutsceneDirector>()->IsPlaying();
  }
};

TEST_F(GameFlowTest, ANewPlayerStartsTheAdoptionWithOnlyItsContextShown) {
  LoadMain();
  EXPECT_EQ(CurrentState(), "IntroAdoptState");
  EXPECT_EQ(Contexts(), "Adopt");
}

TEST_F(GameFlowTest, ASavedStepResumesItsStateAndAnUnknownStateChangesNothing) {
  SavedStep(game::GameplayStep::SelectFamily);
  LoadMain();
  EXPECT_EQ(CurrentState(), "IntroSelectFamilyState");
  EXPECT_EQ(Contexts(), "SelectFamily");

  // LevelResult is a type the container knows but not a state, so the signal must leave the
  // current state alone.
  Bus().Fire(game::ChangeGameStateSignal{platform::di::KeyOf<game::LevelResult>()});
  EXPECT_EQ(CurrentState(), "IntroSelectFamilyState");
  // The same signal with a real state does move the machine, which shows that the check above did
  // not pass merely because signals go unheard.
  Bus().Fire(game::ChangeGameStateSignal{platform::di::KeyOf<GameHomeState>()});
  EXPECT_EQ(CurrentState(), "GameHomeState");
  EXPECT_EQ(Contexts(), "Running");
}

TEST_F(GameFlowTest, ALoopLevelLoopsUntilChosenThenItsBranchSetsTheResult) {
  SavedStep(game::GameplayStep::Cutscene);
  LoadMain();
  EXPECT_EQ(CurrentState(), "GameHomeState");
  auto levels = Resolve<metagame::TavexLevelDataController>();
  levels->SelectLevel(9);  // past the last of the 8 rows

  // Evaluation passes straight on to the level state within this call; no time has run yet.
  Machine().TransitionTo<EvaluateNextGameState>();
  EXPECT_EQ(CurrentState(), "LevelGameplayState");
  loop.RunUntil([&] { return CurrentState() == "IntroCutSceneState"; }, 200);
  // Stops the test here if the wait ran out, because Level() below needs the spawned level.
  ASSERT_EQ(CurrentState(), "IntroCutSceneState");
  EXPECT_EQ(levels->CurrentLevel(), 1) << "wrapped to the first row, and stored";
  EXPECT_EQ(Level().Name(), "LevelGarden");
  EXPECT_EQ(Contexts(), "");
  EXPECT_TRUE(Playing("Intro"));

  // Long enough for the intro to end and the loop to start without any input.
  loop.RunFor(3.2);
  EXPECT_EQ(CurrentState(), "EvaluateNextActionState");
  EXPECT_TRUE(Playing("Loop"));
  loop.RunFor(6.0);
  EXPECT_EQ(CurrentState(), "EvaluateNextActionState") << "the loop waits for a choice";
  EXPECT_TRUE(Playing("Loop"));

  // The branch index counts from zero within its option kind, so 1 picks the second good branch,
  // "Good2".
  Machine().TransitionTo<GoodCutSceneState>(GoodCutSceneModel{1});
  EXPECT_TRUE(Playing("Good2")) << "the second good branch";
  EXPECT_FALSE(Playing("Loop"));
  loop.RunFor(3.5);
  EXPECT_FALSE(Playing("Good2"));
  // Written by the branch's director when its sequence ended.
  EXPECT_EQ(SceneService<game::LevelResult>()->CutSceneOption, game::CutSceneOption::Good);

  // What the level-complete screen does next: the level is passed and the running event follows.
  SceneService<game::LevelHelper>()->PassedGameplayStep(game::GameplayStep::Cutscene);
  // Passing the step moves on from the wrapped level 1, not from the 9 that was selected.
  EXPECT_EQ(levels->CurrentLevel(), 2);
  Machine().TransitionTo<EvaluateNextGameState>();
  EXPECT_EQ(CurrentState(), "RunningBrambletState");
  loop.RunFor(1.0);
  EXPECT_EQ(Contexts(), "Running");
}

}  // namespace
}  // namespace game_screens::flow
