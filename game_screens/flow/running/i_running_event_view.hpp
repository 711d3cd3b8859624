#pragma once

#include "game/blueprints/running_event_data.hpp"

namespace game_screens::flow {

// A checkpoint on the running track.
class IRunningEventView {
 public:
  virtual ~IRunningEventView() = default;

  virtual game::RunningEventData& Data() = 0;
  virtual void SetData(const game::RunningEventData& data) = 0;
  // The pet has reached the checkpoint.
  virtual void Execute() = 0;
  // Removes the checkpoint from the track.
  virtual void Dispose() = 0;
};

}  // namespace game_screens::flow
