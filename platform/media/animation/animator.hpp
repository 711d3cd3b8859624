#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/engine/component.hpp"
#include "platform/media/animation/animator_controller.hpp"

namespace platform::media {

// A state machine of animation states driven by parameters (floats, integers, bools, triggers).
// Each update on scaled game time it advances the current state and takes the first transition
// whose conditions hold. Parameters are found by name or by the hash of the name; one that the
// controller does not declare is made by the first call that sets it. Poses are not computed.
class Animator : public Component {
 public:
  // Stable across runs and builds (FNV-1a of the name's bytes).
  static std::int32_t StringToHash(std::string_view name) noexcept;

  const AnimatorController& Controller() const noexcept { return controller; }
  // Declares its parameters (at their defaults) and enters its first state; a file's controller
  // is set when the component wakes.
  void SetController(AnimatorController value);

  void SetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 1); }
  void SetTrigger(std::int32_t hash) { Set(hash, AnimatorParameterType::Trigger, 1); }
  void ResetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 0); }
  void SetFloat(std::string_view name, float value) {
    Set(name, AnimatorParameterType::Float, value);
  }
  void SetFloat(std::int32_t hash, float value) { Set(hash, AnimatorParameterType::Float, value); }
  void SetInteger(std::string_view name, int value) {
    Set(name, AnimatorParameterType::Int, static_cast<float>(value));
  }
  void SetBool(std::string_view name, bool value) {
    Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
  }
  // 0 (false) for a parameter never declared or set.
  float GetFloat(std::string_view name) const noexcept { return Get(StringToHash(name)); }
  float GetFloat(std::int32_t hash) const noexcept { return Get(hash); }
  int GetInteger(std::string_view name) const noexcept {
    return static_cast<int>(Get(StringToHash(name)));
  }
  bool GetBool(std::string_view name) const noexcept { return Get(StringToHash(name)) != 0; }
  // Whether a trigger is set and not consumed yet.
  bool IsTriggerSet(std::string_view name) const noexcept { return GetBool(name); }

  float Speed() const noexcept { return speed; }
  void SetSpeed(float value) noexcept { speed = value; }

  // The current state's name (empty without a controller) and its normalised time.
  std::string_view CurrentStateName() const noexcept;
  double CurrentStateNormalizedTime() const noexcept;

  void Awake() override;
  void Update() override;

 private:
  struct Parameter {
    std::int32_t hash;
    AnimatorParameterType type;
    float value;
  };

  void Set(std::string_view name, AnimatorParameterType type, float value) {
    Set(StringToHash(name), type, value);
  }
  void Set(std::int32_t hash, AnimatorParameterType type, float value);
  float Get(std::int32_t hash) const noexcept;
  Parameter* Find(std::int32_t hash) noexcept;
  bool Holds(const AnimatorTransition& transition) noexcept;
  void Enter(int state) noexcept;

  friend constexpr auto PlatformReflectFields(ReflectTag<Animator>);

  // Serialized.
  AnimatorController controller;
  float speed = 1;

  FrameLoop* loop_ = nullptr;
  std::vector<Parameter> parameters_;
  int state_ = -1;
  double stateTime_ = 0;
};

REFLECT(Animator, controller, speed);

}  // namespace platform::media
