#pragma once

#include <optional>
#include <string>
#include <vector>

#include "metagame/blueprints/require_condition.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/math_json.hpp"

namespace metagame {

// One tutorial step.
struct TavexFTUERecord {
  std::string Id;
  bool EnableTrigger = false;
  std::string NextStepId;
  // Recorded as finished together with this step (recursively).
  std::vector<std::string> PreviousSteps;
  std::string ScreenLocation;
  std::vector<std::string> RequireTriggerComplete;
  // JSON text: an array of {"RequireId", "ConditionDetail"}.
  std::string RequireCondition;
  std::string HighLightPath;
  bool ButtonCanClick = false;
  float Radius = 0;
  std::string HandAnchor;
  platform::Vector3 HandRotation;
  platform::Vector2 HandSizeDelta;

  // The parsed RequireCondition; none for an empty cell. Malformed text throws
  // platform::JsonError.
  std::optional<std::vector<metagame::RequireCondition>> GetRequireCondition() const;
};
REFLECT(TavexFTUERecord, Id, EnableTrigger, NextStepId, PreviousSteps, ScreenLocation,
        RequireTriggerComplete, RequireCondition, HighLightPath, ButtonCanClick, Radius, HandAnchor,
        HandRotation, HandSizeDelta);

}  // namespace metagame
