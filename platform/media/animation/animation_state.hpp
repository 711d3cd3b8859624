#pragma once

#include <memory>
#include <string>

#include "platform/media/animation/animation_clip.hpp"

namespace platform::media {

// One clip of an Animation component under a name, with its play state. Time grows past the
// length for looping states (normalised time counts the loops).
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(clip_->wrapMode) {}

  const std::string& Name() const noexcept { return name_; }
  const AnimationClip& Clip() const noexcept { return *clip_; }
  double Length() const noexcept { return clip_->length; }

  double Time() const noexcept { return time_; }
  void SetTime(double time) noexcept { time_ = time; }
  double NormalizedTime() const noexcept { return Length() > 0 ? time_ / Length() : 0; }
  float Speed() const noexcept { return speed_; }
  void SetSpeed(float speed) noexcept { speed_ = speed; }
  AnimationWrapMode WrapMode() const noexcept { return wrapMode_; }
  void SetWrapMode(AnimationWrapMode mode) noexcept { wrapMode_ = mode; }

  // Playing (possibly fading in or out).
  bool Enabled() const noexcept { return enabled_; }
  // 1 while playing alone; between 0 and 1 during a cross-fade.
  float Weight() const noexcept { return weight_; }

 private:
  friend class Animation;

  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  AnimationWrapMode wrapMode_;
  double time_ = 0;
  float speed_ = 1;
  bool enabled_ = false;
  float weight_ = 0;
  float targetWeight_ = 0;
  float fadeRate_ = 0;  // weight per second toward the target; 0: none
};

}  // namespace platform::media
