/*
 * Checks the level-select screen against a table of eighty levels: how a cell looks for its
 * level's status, what a click changes and where the grid scrolls. A test first sets the current
 * level and any level data, and only then opens the screen, because the cells take their look from
 * that data when they are bound. Star counts come from a scripted random source, so the results
 * are fixed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/data/tavex_user_level_data.hpp"
#include "metagame_screens/home/tavex_level_item_with_star_view.hpp"
#include "metagame_screens/home/tavex_level_select_screen_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"

namespace metagame_screens {
namespace {

using Status = metagame::LevelData::Status;

// Eighty levels, twenty rows of four; the star draws are scripted.
class LevelSelectScreenTest : public testing::TemplateScreensTest {
 protected:
  LevelSelectScreenTest() {
    tables.level = "Level,PrefabName,Description,Rewards,AltReward\n";
    for (int level = 1; level <= 80; ++level) {
      tables.level.append(std::to_string(level)).append(",L,,,\n");
    }
    // The earlier hook is copied and called first, so its registrations are kept. Calling
    // extraProject itself inside the lambda would call the lambda again without end.
    auto others = extraProject;
    extraProject = [this, others](platform::di::ContainerBuilder& builder) {
      others(builder);
      builder.RegisterInstance<platform::IRandom>(random);
    };
    // Start comes last, so that the table and the random source are in place before the screens
    // are used.
    Start();
  }
  std::shared_ptr<TavexLevelSelectScreenPresenter> Open() {
    auto screen = Finish(Manager().OpenScreen<TavexLevelSelectScreenPresenter>());
    loop.RunFor(1.2);
    return screen;
  }
  metagame::TavexLevelDataController& Levels() {
    return *Resolve<metagame::TavexLevelDataController>();
  }
  // Matches on the number a cell shows, not on its index. When no cell shows the level it throws,
  // which ends the test instead of handing back a bad reference.
  TavexLevelItemWithStarView& Cell(TavexLevelSelectScreenPresenter& screen, int level) {
    for (const auto& cell : screen.View()->LevelGridAdapter->GetPresenters()) {
      auto* view = dynamic_cast<TavexLevelItemWithStarView*>(cell->View());
      if (view != nullptr && view->LevelText->GetText() == std::to_string(level)) return *view;
    }
    throw std::out_of_range("no cell shows the level");
  }
  static int StarsShown(const TavexLevelItemWithStarView& cell) {
    int shown = 0;
    for (const auto& star : cell.StarList) shown += star->ActiveSelf() ? 1 : 0;
    return shown;
  }

  std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();
};

TEST_F(LevelSelectScreenTest, CellsShowEachLevelsStateAndStarsAndOnlyUnlockedOnesClick) {
  // In the level data below, the first value is the level number, the second its status and the
  // last its star count: level 1 starts with 2 stars and level 2 with 3.
  Resolve<metagame::TavexUserLevelData>()->CurrentLevel = 3;
  *Levels().GetLevelData(1) = {1, Status::Passed, 0, 1, 2};
  *Levels().GetLevelData(2) = {2, Status::Skipped, 0, 0, 3};  // a count a skipped level keeps
  auto screen = Open();
  TavexLevelItemWithStarView& passed = Cell(*screen, 1);
  EXPECT_EQ(passed.BackgroundImage->GetSprite(), passed.PassedSprite);
  EXPECT_EQ(StarsShown(passed), 2);
  EXPECT_EQ(passed.LevelText->Alignment(), platform::ui::TextAnchor::UpperCenter);
  EXPECT_TRUE(passed.LevelButton->Interactable());

  TavexLevelItemWithStarView& skipped = Cell(*screen, 2);
  EXPECT_EQ(skipped.BackgroundImage->GetSprite(), skipped.SkippedSprite);
  EXPECT_EQ(StarsShown(skipped), 0);
  // Showing a skipped level writes to the level data as well as to the cell: the 3 stars set above
  // have become 0.
  EXPECT_EQ(Levels().GetLevelData(2)->StarCount, 0);
  EXPECT_EQ(skipped.LevelText->Alignment(), platform::ui::TextAnchor::MiddleCenter);

  TavexLevelItemWithStarView& now = Cell(*screen, 3);
  EXPECT_EQ(now.BackgroundImage->GetSprite(), now.NowSprite);
  EXPECT_FALSE(now.LevelButton->Interactable());  // the current level is still locked
  EXPECT_EQ(Cell(*screen, 4).BackgroundImage->GetSprite(), Cell(*screen, 4).LockedSprite);
}

TEST_F(LevelSelectScreenTest, AClickMarksTheCurrentLevelPassedWithOneToThreeStars) {
  Resolve<metagame::TavexUserLevelData>()->CurrentLevel = 3;
  *Levels().GetLevelData(1) = {1, Status::Passed, 0, 1, 1};
  auto screen = Open();
  // The click's draw returns this 3, so the current level ends with three stars.
  random->Push(3);
  Press(*Cell(*screen, 1).LevelButton);
  // Level 1 was pressed, but the change lands on level 3, the current one.
  EXPECT_EQ(Levels().GetLevelData(3)->LevelStatus, Status::Passed);
  EXPECT_EQ(Levels().GetLevelData(3)->StarCount, 3);
  EXPECT_EQ(Levels().GetLevelData(1)->StarCount, 1);  // the clicked level is unchanged
}

TEST_F(LevelSelectScreenTest, TheGridScrollsToTheIndexOfTheLevelNumberKeptInsideTheGrid) {
  Resolve<metagame::TavexUserLevelData>()->CurrentLevel = 40;
  auto screen = Open();
  TavexLevelGridAdapter& grid = *screen->View()->LevelGridAdapter;
  // Index 0 is level 1, which has scrolled out of view.
  EXPECT_EQ(grid.GetCellViewsHolderIfVisible(0), nullptr);
  EXPECT_NE(grid.GetCellViewsHolderIfVisible(40), nullptr);  // level 41, as the index is 40

  // The index 200 is held to the last one, 79, which is level 80.
  Resolve<metagame::TavexUserLevelData>()->CurrentLevel = 200;  // past the table
  // The grid reference from the first opening is used again below, so the test relies on the
  // second opening showing the same view.
  Finish(Manager().OpenScreen<TavexLevelSelectScreenPresenter>());
  loop.RunFor(1.2);
  EXPECT_NE(grid.GetCellViewsHolderIfVisible(79), nullptr);
  Press(*screen->View()->HomeButton);
  loop.RunFor(1);
  EXPECT_EQ(Manager().CurrentActiveScreen().Value()->Class()->name,
            "TavexHomeSimpleScreenPresenter");
}

}  // namespace
}  // namespace metagame_screens
