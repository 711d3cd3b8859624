#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"

namespace game {

// One checkpoint of a level's running event: the asset placed on the track.
struct RunningEventRecord {
  static constexpr std::string_view CsvHeaderKey = "RunningEventId";
  std::string RunningEventId;
  std::string RunningEventPrefab;
};
REFLECT(RunningEventRecord, RunningEventId, RunningEventPrefab);

}  // namespace game
