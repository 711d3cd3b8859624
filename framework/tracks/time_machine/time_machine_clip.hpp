#pragma once

#include <memory>
#include <string>

#include "framework/tracks/template_clip.hpp"
#include "framework/tracks/time_machine/time_machine_behaviour.hpp"

namespace framework {

// Holds its own settings (at the clip's level in the sequence file) and gives them to each
// behaviour it makes.
class TimeMachineClip final : public TemplateClip<TimeMachineBehaviour> {
 public:
  TimeMachineAction action = TimeMachineAction::Marker;
  TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0;

  std::unique_ptr<platform::media::PlayableBehaviour> CreateBehaviour(
      platform::media::Director& /*director*/) const override {
    auto behaviour = std::make_unique<TimeMachineBehaviour>(template_);
    behaviour->action = action;
    behaviour->condition = condition;
    behaviour->markerToJumpTo = markerToJumpTo;
    behaviour->markerLabel = markerLabel;
    behaviour->timeToJumpTo = timeToJumpTo;
    return behaviour;
  }
};
REFLECT(TimeMachineClip, action, condition, markerToJumpTo, markerLabel, timeToJumpTo);

}  // namespace framework
