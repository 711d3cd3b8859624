#pragma once

#include "game/blueprints/running_event_record.hpp"

namespace game {

// The run-time state of one checkpoint of the running track.
struct RunningEventData {
  RunningEventRecord Record;
  bool IsExecute = false;
};

}  // namespace game
