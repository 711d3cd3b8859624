/*
 * Tests the mapping from level counter to table row and the step changes, using a real meta-game
 * scope and a ten-row level table. The helper, the fixture and the controllers share the same
 * objects, so a test sets the counter or reads the step directly around each helper call. Whether
 * a save took place is judged by the presence of a preference key.
 */
#include "game/level/level_helper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/testing/meta_core_scope.hpp"
#include "tables/testing/table_testing.hpp"

namespace game {
namespace {

constexpr const char* kLevelKey = "LD-TavexUserLevelData";

class LevelHelperTest : public ::testing::Test {
 protected:
  LevelHelperTest() {
    meta.LoadUserData();
    std::string csv = "Level,PrefabName,BonusMonth,RunningEventId,RunningEventPrefab\n";
    for (int level = 1; level <= 10; ++level) csv += std::to_string(level) + ",L,1,,\n";
    // Fills the table in place. The helper was built earlier, by its member initialiser, and sees
    // the rows because it shares this object.
    tables::LoadCsv(*levels, csv);
  }

  metagame::testing::MetaCoreScope meta;
  std::shared_ptr<metagame::TavexLevelDataController> levelData =
      meta.Get<metagame::TavexLevelDataController>();
  std::shared_ptr<LevelDataBlueprint> levels = std::make_shared<LevelDataBlueprint>();
  std::shared_ptr<GameDataState> record = std::make_shared<GameDataState>();
  std::shared_ptr<GameDataStateController> gameData =
      std::make_shared<GameDataStateController>(meta.bus, record);
  // Declared last, since it takes the members above as arguments.
  LevelHelper helper{levelData, levels, std::make_shared<CounterSystem>(meta.clock), gameData};
};

TEST_F(LevelHelperTest, TheCurrentLevelWrapsPastTheLastRow) {
  // Pairs of counter and expected row: 10 and 20 are multiples of the row count and stay on row
  // 10, while 11 starts over at 1.
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {10, 10}, {11, 1}, {20, 10}, {15, 5}};
  for (const auto& [counter, level] : cases) {
    levelData->SelectLevel(counter);
    EXPECT_EQ(helper.CurrentLevel(), level) << counter;
  }
  EXPECT_EQ(helper.MaxLevel(), 10);
}

TEST_F(LevelHelperTest, StepsMoveOnAndOnlyTheCutsceneStepPassesTheLevelAndSaves) {
  levelData->SelectLevel(3);
  // Clears the key so that finding it later proves a write made after this point.
  meta.prefs->DeleteKey(kLevelKey);
  helper.PassedGameplayStep(GameplayStep::Running);
  EXPECT_EQ(gameData->CurrentGameplayStep(), GameplayStep::Cutscene);
  EXPECT_EQ(levelData->CurrentLevel(), 3);
  // Gives the loop time to finish a pending write, so that the check below does not pass merely by
  // looking too early.
  meta.loop.RunFor(0.1);
  EXPECT_FALSE(meta.prefs->HasKey(kLevelKey)) << "nothing written";

  helper.PassedGameplayStep(GameplayStep::Cutscene);
  EXPECT_EQ(gameData->CurrentGameplayStep(), GameplayStep::Running);
  EXPECT_EQ(levelData->CurrentLevel(), 4);
  meta.loop.RunFor(0.1);
  EXPECT_TRUE(meta.prefs->HasKey(kLevelKey)) << "every record written";

  helper.PassedGameplayStep(GameplayStep::Intro);
  EXPECT_EQ(gameData->CurrentGameplayStep(), GameplayStep::SelectFamily);
  helper.PassedGameplayStep(GameplayStep::SelectFamily);
  EXPECT_EQ(gameData->CurrentGameplayStep(), GameplayStep::Running);
  // 7 names no step, so the switch matches nothing and falls through to the throw.
  EXPECT_THROW(helper.PassedGameplayStep(static_cast<GameplayStep>(7)), std::out_of_range);
}

}  // namespace
}  // namespace game
