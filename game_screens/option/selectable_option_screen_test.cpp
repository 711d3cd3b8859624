/*
 * Drives the option screen inside a played level, from the saved cutscene step to the branch that
 * a press starts. ReachChoice brings a level to its open choice, Cell and Cells turn the view into
 * short strings to compare, and the tests press buttons and read the resulting state. One test
 * covers order and rank with plain options, the other the skipped and the completed ad.
 */
#include <gtest/gtest.h>

#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/evaluate_next_game_state.hpp"
#include "game_screens/level_complete/level_complete_screen_view.hpp"
#include "game_screens/option/selectable_option_screen_view.hpp"
#include "game_screens/testing/road_test.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "services/analytics/common_events.hpp"

namespace game_screens::option {
namespace {

class OptionScreenTest : public testkit::RoadTest {
 protected:
  // Plays level `level` up to its choice.
  SelectableOptionScreenView& ReachChoice(int level) {
    // The step is saved before the main scene loads, so that loading starts from it.
    SavedStep(game::GameplayStep::Cutscene);
    LoadMain();
    Resolve<metagame::TavexLevelDataController>()->SelectLevel(level);
    Machine().TransitionTo<flow::EvaluateNextGameState>();
    return WaitFor<SelectableOptionScreenView>();
  }
  static std::string Cell(const SelectableOptionView& cell) {
    // A hidden cell becomes "-", which keeps the strings lined up with the cell positions.
    if (!cell.GetGameObject().ActiveSelf()) return "-";
    return cell.imgIcon->GetSprite()->name + " " + cell.txtDescription->GetText();
  }
  std::vector<std::string> Cells(const SelectableOptionScreenView& view) {
    std::vector<std::string> cells;
    for (const auto& cell : view.SelectableOptionList) cells.push_back(Cell(*cell));
    return cells;
  }
};

TEST_F(OptionScreenTest, ListsTheBranchesInOrderAndTheSecondGoodOptionPlaysTheSecondGoodBranch) {
  SelectableOptionScreenView& view = ReachChoice(1);  // Bad, Hybrid, Good, Good
  EXPECT_EQ(Cells(view),
            (std::vector<std::string>{"Option_IconBad Trample the flower beds",
                                      "Option_IconHybrid Eat the berries straight from the bush",
                                      "Option_IconGood Help water the plants",
                                      "Option_IconGood Share the berries with Grandpa"}));
  EXPECT_EQ(view.SelectableOptionList[3]->imgBg->GetSprite()->name, "Option_BgGood");
  Press(view.SelectableOptionList[3]->btnSelect);
  EXPECT_EQ(CurrentState(), "GoodCutSceneState");
  EXPECT_TRUE(meta.ads->calls.empty()) << "a plain option asks for no ad";
  auto* level = SceneService<flow::LevelManager>()->CurrentCutsceneView();
  // The pressed cell is the second Good one, so its rank is 1 and the director that must play is
  // Good2, not the first Good branch.
  EXPECT_TRUE(level->GetTransform()
                  .Find("Phase0/Good2")
                  ->GetGameObject()
                  .GetComponent<flow::CutsceneDirector>()
                  ->IsPlaying());
}

TEST_F(OptionScreenTest, AnAdOptionGrantsOnlyOnCompletionAndASkippedAdLeavesTheChoiceOpen) {
  SelectableOptionScreenView& view = ReachChoice(6);  // Bad, Hybrid behind an ad, Good
  EXPECT_EQ(Cell(*view.SelectableOptionList[3]), "-") << "cells beyond the options stay hidden";
  Press(view.SelectableOptionList[1]->btnSelect);
  EXPECT_EQ(meta.ads->calls, std::vector<std::string>{"rewarded BtnOption"});
  // Skipping runs the failure callback: an event is tracked and the state stays where it was.
  meta.ads->SkipRewarded();
  EXPECT_EQ(CurrentState(), "EvaluateNextActionState");
  ASSERT_FALSE(meta.analytics->events.empty());
  const auto& failed = dynamic_cast<const services::CustomEvent&>(*meta.analytics->events.back());
  EXPECT_EQ(failed.EventName, "af_inters_load_fail");
  // The Hybrid option stands second in the list but is the first of its kind, so its index is 0.
  EXPECT_EQ(std::get<std::int32_t>(failed.EventProperties->at("cutscene_index")), 0);
  // Gives a screen that was wrongly told to close the time to go away before the check.
  loop.RunFor(0.5);
  EXPECT_EQ(Shown<SelectableOptionScreenView>(), &view) << "still open";

  // The same button works a second time because a failed ad leaves its listener in place.
  Press(view.SelectableOptionList[1]->btnSelect);
  meta.ads->CompleteRewarded();
  EXPECT_EQ(CurrentState(), "HybridCutSceneState");
  // The branch ends in the level-complete screen with its kind as the result.
  WaitFor<level_complete::LevelCompleteScreenView>();
  EXPECT_EQ(SceneService<game::LevelResult>()->CutSceneOption, game::CutSceneOption::Hybrid);
}

}  // namespace
}  // namespace game_screens::option
