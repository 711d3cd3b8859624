/*
 * Changes the status of a level that already has an entry; an unknown level throws, and no entry
 * is made for it.
 */
#include "metagame/data/tavex_user_level_data.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace metagame {

void TavexUserLevelData::SetLevelStatusByLevel(int level, LevelData::Status status) {
  auto it = LevelToLevelData.find(level);
  if (it == LevelToLevelData.end()) {
    throw std::out_of_range(fmt::format("No level data for level {}", level));
  }
  it->second->LevelStatus = status;
}

}  // namespace metagame
