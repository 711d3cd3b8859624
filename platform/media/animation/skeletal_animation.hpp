#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace platform::media {

// A 2D skeletal animation on a UI object, as far as the game drives one: a named animation set
// on a track, looping or not, whose time runs on scaled game time (or unscaled). No skeleton is
// posed or drawn.
class SkeletalAnimation : public Component {
 public:
  struct TrackEntry {
    std::string animation;
    bool loop = false;
    double time = 0;
  };

  // The animations the skeleton has; empty: any name is taken.
  const std::vector<std::string>& AnimationNames() const noexcept { return animationNames; }
  void SetAnimationNames(std::vector<std::string> names) { animationNames = std::move(names); }

  // Replaces what the track plays, from time 0; std::invalid_argument for an animation the
  // skeleton does not have, or a negative track.
  void SetAnimation(int track, std::string_view animation, bool loop);
  // What the track plays, or null.
  const TrackEntry* GetCurrent(int track) const noexcept;
  void ClearTrack(int track) noexcept;

  float TimeScale() const noexcept { return timeScale; }
  void SetTimeScale(float scale) noexcept { timeScale = scale; }
  bool UnscaledTime() const noexcept { return unscaledTime; }
  void SetUnscaledTime(bool unscaled) noexcept { unscaledTime = unscaled; }

  void Awake() override;
  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<SkeletalAnimation>);

  // Serialized.
  std::vector<std::string> animationNames;
  float timeScale = 1;
  bool unscaledTime = false;

  FrameLoop* loop_ = nullptr;
  std::vector<TrackEntry> tracks_;  // by track index; an empty animation is a clear track
};

REFLECT(SkeletalAnimation, animationNames, timeScale, unscaledTime);

}  // namespace platform::media
