/*
 * Runs a state machine over a controller's data, with parameters kept as floats under hashed
 * names. Setters only write parameters; nothing reacts until Update advances the state's time and
 * looks for a transition that Holds. Enter is the one place where the state changes, and it
 * restarts the time. Awake must come before Update, which reads the loop stored there.
 */
#include "platform/media/animation/animator.hpp"

#include "platform/engine/engine.hpp"

namespace platform::media {

std::int32_t Animator::StringToHash(std::string_view name) noexcept {
  std::uint32_t hash = 2166136261u;
  // Bytes are taken as unsigned, so non-ASCII names hash alike whether or not char is signed; the
  // product wraps modulo 2^32.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

void Animator::SetController(AnimatorController value) {
  controller = std::move(value);
  // Declared parameters go back to their defaults even if set earlier; undeclared ones keep their
  // values.
  for (const AnimatorParameter& p : controller.parameters) Set(p.name, p.type, p.defaultValue);
  Enter(controller.states.empty() ? -1 : 0);
}

void Animator::Set(std::int32_t hash, AnimatorParameterType type, float value) {
  if (Parameter* p = Find(hash)) {
    // The type stays as first made, and it decides whether Holds consumes the parameter.
    p->value = value;
  } else {
    parameters_.push_back({hash, type, value});
  }
}

float Animator::Get(std::int32_t hash) const noexcept {
  for (const Parameter& p : parameters_) {
    if (p.hash == hash) return p.value;
  }
  return 0;
}

Animator::Parameter* Animator::Find(std::int32_t hash) noexcept {
  for (Parameter& p : parameters_) {
    if (p.hash == hash) return &p;
  }
  return nullptr;
}

std::string_view Animator::CurrentStateName() const noexcept {
  return state_ < 0 ? std::string_view() : std::string_view(controller.states[state_].name);
}

double Animator::CurrentStateNormalizedTime() const noexcept {
  if (state_ < 0) return 0;
  const double length = controller.states[state_].length;
  return length > 0 ? stateTime_ / length : 0;
}

void Animator::Awake() {
  loop_ = &GetGameObject().GetEngine().Loop();
  // What was set before waking stays; the rest of the file's controller starts.
  for (const AnimatorParameter& p : controller.parameters) {
    if (!Find(StringToHash(p.name))) Set(p.name, p.type, p.defaultValue);
  }
  // A state entered by an earlier SetController is left running.
  if (state_ < 0 && !controller.states.empty()) Enter(0);
}

void Animator::Update() {
  if (state_ < 0) return;
  stateTime_ += loop_->DeltaTime() * speed;
  const AnimatorStateInfo& state = controller.states[state_];
  // Holding the time at a positive length keeps the normalised time at exactly 1, so an exit time
  // of 1 still passes.
  if (!state.loop && stateTime_ > state.length) stateTime_ = state.length;

  // Transitions from any state first, then those from the current one, each in order.
  for (bool fromAny : {true, false}) {
    for (const AnimatorTransition& t : controller.transitions) {
      if (t.from.empty() != fromAny || (!fromAny && t.from != state.name)) continue;
      if (!Holds(t)) continue;
      for (int i = 0; i < static_cast<int>(controller.states.size()); ++i) {
        if (controller.states[i].name == t.to) {
          Enter(i);
          // At most one transition is taken per update; those of the new state are first tried on
          // the next.
          return;
        }
      }
    }
  }
}

bool Animator::Holds(const AnimatorTransition& transition) noexcept {
  if (transition.conditions.empty() && transition.exitTime < 0) return false;
  if (transition.exitTime >= 0 && CurrentStateNormalizedTime() < transition.exitTime) return false;
  for (const AnimatorCondition& c : transition.conditions) {
    const float v = Get(StringToHash(c.parameter));
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  // Triggers are cleared only once every condition has passed, so a transition that fails on a
  // later condition leaves them set for the next one tried.
  for (const AnimatorCondition& c : transition.conditions) {
    Parameter* p = Find(StringToHash(c.parameter));
    if (p && p->type == AnimatorParameterType::Trigger) p->value = 0;
  }
  return true;
}

void Animator::Enter(int state) noexcept {
  state_ = state;
  stateTime_ = 0;
}

}  // namespace platform::media
