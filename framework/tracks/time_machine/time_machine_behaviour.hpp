#pragma once

#include <cstdint>
#include <string>

#include "platform/core/reflect.hpp"
#include "platform/media/sequencer/playable_behaviour.hpp"

namespace framework {

enum class TimeMachineAction : std::int32_t {
  Marker = 0,        // names its start as `markerLabel`
  JumpToTime = 1,    // moves the play head to `timeToJumpTo`
  JumpToMarker = 2,  // moves the play head to the start of the marker `markerToJumpTo`
  Pause = 3,         // only marks itself executed
};

// The settings of a time-machine clip; its track's mixer acts on them.
class TimeMachineBehaviour : public platform::media::PlayableBehaviour {
 public:
  enum class Condition : std::int32_t { Always = 0, Never = 1 };

  TimeMachineAction action = TimeMachineAction::Marker;
  Condition condition = Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0;
  // Run-time: set once a pause clip has acted.
  bool clipExecuted = false;

  bool ConditionMet() const noexcept { return condition == Condition::Always; }
};
REFLECT(TimeMachineBehaviour, action, condition, markerToJumpTo, markerLabel, timeToJumpTo);

}  // namespace framework
