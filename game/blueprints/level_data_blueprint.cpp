/*
 * Keeps changeable copies of each level's checkpoints beside the table rows, so marking one
 * executed leaves the loaded data untouched.
 */
#include "game/blueprints/level_data_blueprint.hpp"

namespace game {

LevelDataBlueprint::RunningEvents& LevelDataBlueprint::GetRunningDataEvent(int level,
                                                                           bool forceClean) {
  // Invalidates every reference handed out earlier, for other levels too.
  if (forceClean) levelIdToRunningEventData_.clear();
  if (auto it = levelIdToRunningEventData_.find(level); it != levelIdToRunningEventData_.end()) {
    for (auto& [id, data] : it->second) data.IsExecute = false;
    return it->second;
  }
  // Looked up before anything is cached, so a failed lookup leaves no empty map behind.
  const LevelDataRecord& row = GetDataById(level);
  RunningEvents events;
  for (const auto& [id, record] : row.RunningEventRecords) {
    events.insert_or_assign(id, RunningEventData{record, false});
  }
  return levelIdToRunningEventData_.emplace(level, std::move(events)).first->second;
}

void LevelDataBlueprint::CleanUp() {
  GenericBlueprintReaderByRow::CleanUp();
  // The copies must go with their rows, or a reloaded table would still return the old
  // checkpoints.
  levelIdToRunningEventData_.clear();
}

}  // namespace game
