#pragma once

#include <memory>
#include <vector>

#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_level_blueprint.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_user_level_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The player's level progress. Level entries are made on first read. Selecting and passing a
// level are the two places that save every record.
class TavexLevelDataController final : public ITavexControllerData {
 public:
  using Dependencies =
      platform::di::Deps<TavexLevelBlueprint, TavexUserLevelData, TavexInventoryDataController,
                         framework::SignalBus, framework::IHandleUserDataServices>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  TavexLevelDataController(std::shared_ptr<TavexLevelBlueprint> levelBlueprint,
                           std::shared_ptr<TavexUserLevelData> data,
                           std::shared_ptr<TavexInventoryDataController> inventory,
                           std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<framework::IHandleUserDataServices> userData);

  int CurrentLevel();
  const std::shared_ptr<LevelData>& GetCurrentLevelData();
  // The entry of `level`, made Locked when missing.
  const std::shared_ptr<LevelData>& GetLevelData(int level);
  // One entry per row of the level table, in table order.
  std::vector<std::shared_ptr<LevelData>> GetAllLevels();
  // The highest Passed level; 0 when none is.
  int MaxLevel() const;
  metagame::UnlockType UnlockedFeature() const { return data_->UnlockedFeature; }
  void UnlockFeature(metagame::UnlockType feature);

  // Fires LevelStartedSignal with the current level; makes no entry, saves nothing.
  void PlayCurrentLevel();
  // Makes `level` current (no check against the table) and saves every record.
  void SelectLevel(int level);
  // Counts the win, marks the current level Passed, fires LevelEndedSignal (its subscribers
  // still see the old current level), moves to the next level and saves every record.
  void PassCurrentLevel(int time = 0);

 private:
  std::shared_ptr<TavexLevelBlueprint> levelBlueprint_;
  std::shared_ptr<TavexUserLevelData> data_;
  std::shared_ptr<TavexInventoryDataController> inventory_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::IHandleUserDataServices> userData_;
};

}  // namespace metagame
