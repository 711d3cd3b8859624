/*
 * Checks level progress through the controller, the signals it fires and the record it leaves in
 * the preferences. The fixture loads user data first and then logs started and ended signals as
 * text. Some tests add their own LevelEndedSignal subscriber to look at or disturb the state in
 * the middle of PassCurrentLevel.
 */
#include "metagame/controllers/tavex_level_data_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/signals/level_ended_signal.hpp"
#include "metagame/signals/level_started_signal.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "services/testing/signal_scope.hpp"

namespace metagame {
namespace {

class LevelTest : public ::testing::Test {
 protected:
  LevelTest() {
    levels = world.Get<TavexLevelDataController>();
    world.LoadUserData();
    services::testing::Record<LevelEndedSignal>(*world.bus, log, [](const LevelEndedSignal& s) {
      return "ended " + std::to_string(s.Level) + (s.IsWin ? " win " : " lose ") +
             std::to_string(s.Time);
    });
    services::testing::Record<LevelStartedSignal>(*world.bus, log, [](const LevelStartedSignal& s) {
      return "started " + std::to_string(s.Level);
    });
  }

  // The stored level record, as the store last wrote it.
  TavexUserLevelData Stored() {
    // Reads the written text back instead of the live object, so a change that was never saved
    // would show.
    return platform::DeserializeJson<TavexUserLevelData>(
        world.prefs->GetString("LD-TavexUserLevelData"));
  }

  testing::MetaCoreScope world;
  std::shared_ptr<TavexLevelDataController> levels;
  std::vector<std::string> log;
};

TEST_F(LevelTest, PassingTheFirstLevelCountsTheWinMovesOnAndSavesEveryRecord) {
  EXPECT_EQ(levels->CurrentLevel(), 1);
  EXPECT_EQ(levels->MaxLevel(), 0);
  int levelSeenBySubscriber = 0;
  // Runs inside PassCurrentLevel: the win is already counted, but the current level is still 1.
  // The local's address serves as the subscriber key.
  world.bus->Subscribe<LevelEndedSignal>(&levelSeenBySubscriber, [&](const LevelEndedSignal&) {
    levelSeenBySubscriber = world.Get<TavexUserLevelData>()->CurrentLevel;
    EXPECT_EQ(levels->GetLevelData(1)->WinCount, 1);
  });
  levels->PassCurrentLevel(12);
  EXPECT_EQ(log, (std::vector<std::string>{"ended 1 win 12"}));
  EXPECT_EQ(levelSeenBySubscriber, 1);
  EXPECT_EQ(levels->GetLevelData(1)->LevelStatus, LevelData::Status::Passed);
  EXPECT_EQ(levels->CurrentLevel(), 2);
  EXPECT_EQ(levels->MaxLevel(), 1);
  EXPECT_EQ(Stored().CurrentLevel, 2);
  // Every record, not only the level's.
  EXPECT_TRUE(world.prefs->HasKey("LD-TavexInventoryData"));
  EXPECT_TRUE(world.prefs->HasKey("LD-TavexGameSessionData"));
}

TEST_F(LevelTest, ASubscriberCannotLockTheLevelBeingPassed) {
  // Locks the level while the signal is being delivered, after it was marked Passed; the
  // controller has to undo this.
  world.bus->Subscribe<LevelEndedSignal>(this, [this](const LevelEndedSignal& s) {
    world.Get<TavexUserLevelData>()->SetLevelStatusByLevel(s.Level, LevelData::Status::Locked);
  });
  levels->PassCurrentLevel();
  EXPECT_EQ(levels->GetLevelData(1)->LevelStatus, LevelData::Status::Passed);
}

TEST_F(LevelTest, SelectingALevelSavesAndPassingItAgainCountsTwice) {
  // The level table has only three rows, so this also shows that a level outside it can be
  // selected.
  levels->SelectLevel(5);
  EXPECT_EQ(Stored().CurrentLevel, 5);
  levels->PassCurrentLevel();
  EXPECT_EQ(levels->CurrentLevel(), 6);
  EXPECT_EQ(levels->MaxLevel(), 5);  // levels 1 to 4 were never passed
  levels->SelectLevel(5);
  levels->PassCurrentLevel();
  EXPECT_EQ(levels->GetLevelData(5)->WinCount, 2);
  EXPECT_EQ(levels->MaxLevel(), 5);
  // A higher level that was skipped must not raise the maximum.
  levels->GetLevelData(9)->LevelStatus = LevelData::Status::Skipped;
  EXPECT_EQ(levels->MaxLevel(), 5);
  EXPECT_EQ(levels->GetLevelData(5)->StarCount, 0);
  EXPECT_EQ(levels->GetLevelData(5)->LoseCount, 0);
}

TEST_F(LevelTest, PlayingMakesNoEntryAndListingMakesOnePerTableRow) {
  levels->PlayCurrentLevel();
  EXPECT_EQ(log, (std::vector<std::string>{"started 1"}));
  // Checked before GetAllLevels, which makes the missing entries itself.
  EXPECT_TRUE(world.Get<TavexUserLevelData>()->LevelToLevelData.empty());
  const auto all = levels->GetAllLevels();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2]->Level, 3);
  EXPECT_EQ(all[2]->LevelStatus, LevelData::Status::Locked);
  levels->UnlockFeature(UnlockType::Shard);
  // The new flag is added to the 318 already set, giving 830; the earlier flags remain.
  EXPECT_EQ(static_cast<int>(levels->UnlockedFeature()), 318 | 512);
}

}  // namespace
}  // namespace metagame
