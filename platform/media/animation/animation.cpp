/*
 * Holds named clip states and advances their weights and times once per frame. Play, CrossFade and
 * Stop only set a state's flags and targets; Update does the moving and halts states that have
 * faded out or run to their end. Awake stores the loop that Update reads, so it has to run first.
 */
#include "platform/media/animation/animation.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform::media {

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) throw std::invalid_argument("Animation::AddClip: no clip");
  if (name.empty()) name = clip->name;
  if (AnimationState* existing = GetState(name)) {
    // Only the clip is swapped: time, weight and fade carry on, and references to the state stay
    // valid.
    existing->clip_ = std::move(clip);
    return *existing;
  }
  // Each state is allocated on its own, so the returned reference survives growth of the vector.
  return *states_.emplace_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

AnimationState* Animation::GetState(std::string_view name) {
  for (const auto& state : states_) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  for (const auto& state : states_) {
    if (state.get() != target) Halt(*state);
  }
  // The time is left as it is: a state already running continues from where it stands, while a
  // halted one starts at 0 because Halt reset it.
  target->enabled_ = true;
  target->weight_ = target->targetWeight_ = 1;
  target->fadeRate_ = 0;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* target = GetState(name);
  if (!target) return;
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  // Weight per second for a full fade: a length of 0.25 gives 4. A state at weight 0.5 therefore
  // fades out in half the fade length.
  const float rate = 1.0f / fadeLength;
  // This also marks the target to fade out if it is running; the lines after the loop turn it back
  // towards 1.
  for (const auto& state : states_) {
    if (!state->enabled_) continue;
    state->targetWeight_ = 0;
    state->fadeRate_ = rate;
  }
  // A target that is already running fades on from its current weight instead of dropping to 0.
  if (!target->enabled_) {
    target->enabled_ = true;
    target->weight_ = 0;
  }
  target->targetWeight_ = 1;
  target->fadeRate_ = rate;
}

void Animation::Stop() {
  for (const auto& state : states_) Halt(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) Halt(*state);
}

bool Animation::IsPlaying() const noexcept {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const noexcept {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const auto& s) { return s->enabled_ && s->Name() == name; });
}

void Animation::Awake() {
  loop_ = &GetGameObject().GetEngine().Loop();
  for (const AnimationClip& clip : clips) {
    // A name that already has a state is skipped, so clips added earlier win, as does the first of
    // two clips with the same name.
    if (!GetState(clip.name)) AddClip(std::make_shared<AnimationClip>(clip));
  }
}

void Animation::Update() {
  const double delta = loop_->DeltaTime();
  for (const auto& owned : states_) {
    AnimationState& state = *owned;
    if (!state.enabled_) continue;
    if (state.fadeRate_ > 0) {
      // Steps towards the target without passing it: at rate 4 and frames of 0.1 seconds the
      // weight goes 0, 0.4, 0.8, 1. Because min and max return the target itself at the end, the
      // exact comparison below is reliable.
      state.weight_ = state.targetWeight_ > state.weight_
                          ? std::min(state.targetWeight_,
                                     state.weight_ + state.fadeRate_ * static_cast<float>(delta))
                          : std::max(state.targetWeight_,
                                     state.weight_ - state.fadeRate_ * static_cast<float>(delta));
      if (state.weight_ == state.targetWeight_) state.fadeRate_ = 0;
      if (state.weight_ <= 0 && state.targetWeight_ <= 0) {
        // Skips the time step as well, so the halted state keeps time 0 for its next start.
        Halt(state);
        continue;
      }
    }
    state.time_ += delta * state.speed_;
    const double length = state.Length();
    switch (WrapOf(state)) {
      case AnimationWrapMode::Loop:
      case AnimationWrapMode::PingPong:
        break;  // time runs on; the pose repeats
      case AnimationWrapMode::ClampForever:
        // The state stays enabled at its end, so IsPlaying remains true until it is stopped, faded
        // out or replaced by Play.
        state.time_ = std::min(state.time_, length);
        break;
      default:
        if (state.time_ >= length) Halt(state);
        break;
    }
  }
}

// The state's own mode wins, then the component's, then Once. The result is never Default, so the
// last case in Update does not have to deal with it.
AnimationWrapMode Animation::WrapOf(const AnimationState& state) const noexcept {
  if (state.wrapMode_ != AnimationWrapMode::Default) return state.wrapMode_;
  return wrapMode == AnimationWrapMode::Default ? AnimationWrapMode::Once : wrapMode;
}

// Resets everything a later start depends on; without the cleared fade rate, an old fade could
// carry over into it.
void Animation::Halt(AnimationState& state) noexcept {
  state.enabled_ = false;
  state.time_ = 0;
  state.weight_ = state.targetWeight_ = 0;
  state.fadeRate_ = 0;
}

}  // namespace platform::media
