#pragma once

#include <string>

#include "game/blueprints/running_event_record.hpp"
#include "platform/core/reflect.hpp"
#include "tables/blueprint_by_row.hpp"

namespace game {

// Row N: the running event that leads into cutscene level N (its checkpoints on the continuation
// rows) and the asset of level N.
struct LevelDataRecord {
  int Level = 0;
  std::string PrefabName;
  int BonusMonth = 0;
  tables::BlueprintByRow<std::string, RunningEventRecord> RunningEventRecords;
};
REFLECT(LevelDataRecord, Level, PrefabName, BonusMonth, RunningEventRecords);

}  // namespace game
