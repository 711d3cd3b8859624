#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/blueprints/level_data_record.hpp"
#include "game/blueprints/running_event_data.hpp"
#include "platform/core/ordered_map.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

// "Gameplay/LevelData": one row per level, numbered from 1, with the checkpoints of the running
// event that leads into it.
class LevelDataBlueprint
    : public tables::GenericBlueprintReaderByRow<int, LevelDataRecord, LevelDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/LevelData", true};
  static constexpr std::string_view CsvHeaderKey = "Level";

  using RunningEvents = platform::OrderedMap<std::string, RunningEventData>;

  // The level's checkpoints in table order, made on first ask and kept: a later ask returns the
  // same map with every IsExecute reset. `forceClean` first forgets every level's map. A level
  // without a row throws (GetDataById).
  RunningEvents& GetRunningDataEvent(int level, bool forceClean);

  void CleanUp() override;

 private:
  std::unordered_map<int, RunningEvents> levelIdToRunningEventData_;
};

}  // namespace game
