#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect.hpp"

namespace platform::media {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// How a condition compares its parameter with the threshold: If and IfNot test a bool or a
// trigger; the others compare numbers.
enum class AnimatorConditionMode {
  If = 0,
  IfNot = 1,
  Greater = 2,
  Less = 3,
  Equals = 4,
  NotEqual = 5
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // a bool or trigger is set when not 0
};

struct AnimatorStateInfo {
  std::string name;
  double length = 1;  // seconds, at speed 1
  bool loop = true;
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Normalised time of the state the transition may leave at, or below 0 for any time; a
  // transition without conditions needs one.
  double exitTime = -1;
};

// The states of an animator and how it moves between them: the first state is the one it starts
// in; transitions are tried in order (those from any state first), and the first whose
// conditions all hold is taken, consuming the triggers it tested.
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateInfo> states;
  std::vector<AnimatorTransition> transitions;
};

REFLECT(AnimatorParameter, name, type, defaultValue);
REFLECT(AnimatorStateInfo, name, length, loop);
REFLECT(AnimatorCondition, parameter, mode, threshold);
REFLECT(AnimatorTransition, from, to, conditions, exitTime);
REFLECT(AnimatorController, parameters, states, transitions);

}  // namespace platform::media
