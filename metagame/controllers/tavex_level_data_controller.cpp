/*
 * Tracks the current level and an entry per level in the shared TavexUserLevelData. GetLevelData
 * is the common way to an entry and makes it when missing, so even reading through it can grow the
 * map. Passing a level updates its entry, tells the subscribers, then advances and starts a save.
 */
#include "metagame/controllers/tavex_level_data_controller.hpp"

#include <algorithm>
#include <utility>

#include "metagame/signals/level_ended_signal.hpp"
#include "metagame/signals/level_started_signal.hpp"

namespace metagame {

TavexLevelDataController::TavexLevelDataController(
    std::shared_ptr<TavexLevelBlueprint> levelBlueprint, std::shared_ptr<TavexUserLevelData> data,
    std::shared_ptr<TavexInventoryDataController> inventory,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::IHandleUserDataServices> userData)
    : levelBlueprint_(std::move(levelBlueprint)),
      data_(std::move(data)),
      inventory_(std::move(inventory)),
      signalBus_(std::move(signalBus)),
      userData_(std::move(userData)) {}

int TavexLevelDataController::CurrentLevel() { return GetCurrentLevelData()->Level; }

const std::shared_ptr<LevelData>& TavexLevelDataController::GetCurrentLevelData() {
  return GetLevelData(data_->CurrentLevel);
}

const std::shared_ptr<LevelData>& TavexLevelDataController::GetLevelData(int level) {
  // operator[] adds a null pointer for a new level; the check below fills it, and would also fill
  // a null already stored.
  auto& entry = data_->LevelToLevelData[level];
  if (!entry) entry = std::make_shared<LevelData>(level, LevelData::Status::Locked, 0, 0, 0);
  return entry;
}

std::vector<std::shared_ptr<LevelData>> TavexLevelDataController::GetAllLevels() {
  std::vector<std::shared_ptr<LevelData>> levels;
  levels.reserve(levelBlueprint_->Count());
  for (const TavexLevelRecord& row : levelBlueprint_->Values())
    levels.push_back(GetLevelData(row.Level));
  return levels;
}

int TavexLevelDataController::MaxLevel() const {
  int max = 0;
  for (const auto& [level, entry] : data_->LevelToLevelData) {
    // Skipped and Locked levels do not count, and gaps do not matter: with only level 5 passed the
    // result is 5.
    if (entry && entry->LevelStatus == LevelData::Status::Passed) max = std::max(max, entry->Level);
  }
  return max;
}

void TavexLevelDataController::UnlockFeature(metagame::UnlockType feature) {
  data_->UnlockedFeature = data_->UnlockedFeature | feature;
}

void TavexLevelDataController::PlayCurrentLevel() {
  signalBus_->Fire(LevelStartedSignal(data_->CurrentLevel));
}

void TavexLevelDataController::SelectLevel(int level) {
  data_->CurrentLevel = level;
  // The save is started but not awaited, so it may still be running when this returns.
  userData_->SaveAll().Forget();
}

void TavexLevelDataController::PassCurrentLevel(int time) {
  // A copy of the pointer, not a reference, keeps the entry alive if a subscriber changes the map.
  const std::shared_ptr<LevelData> entry = GetLevelData(data_->CurrentLevel);
  ++entry->WinCount;
  entry->LevelStatus = LevelData::Status::Passed;
  LevelEndedSignal ended;
  ended.Level = data_->CurrentLevel;
  ended.IsWin = true;
  ended.Time = time;
  signalBus_->Fire(ended);
  // A subscriber may have locked the entry during Fire; this restores Passed before the save.
  if (entry->LevelStatus == LevelData::Status::Locked)
    entry->LevelStatus = LevelData::Status::Passed;
  ++data_->CurrentLevel;
  userData_->SaveAll().Forget();
}

}  // namespace metagame
