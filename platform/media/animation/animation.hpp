#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/engine/component.hpp"
#include "platform/media/animation/animation_state.hpp"

namespace platform::media {

// The legacy animation component: named states, each playing one clip on scaled game time at
// its own speed, one at a time or cross-fading. A state that reaches its end follows its wrap
// mode (Default: the component's). The clips a file lists become states named after them when
// the component wakes. Main thread only.
class Animation : public Component {
 public:
  // Adds a state for `clip` named `name` (the clip's name when empty), or replaces the clip of
  // the state of that name.
  AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  // The state of that name, or null.
  AnimationState* GetState(std::string_view name);
  std::span<const std::unique_ptr<AnimationState>> States() const noexcept { return states_; }

  AnimationWrapMode WrapMode() const noexcept { return wrapMode; }
  void SetWrapMode(AnimationWrapMode mode) noexcept { wrapMode = mode; }

  // Plays the state alone at full weight, stopping all others; its time is left as it is (0
  // unless set, or left by an earlier play). False when there is no such state.
  bool Play(std::string_view name);
  // Fades the state in and every other playing state out over `fadeLength` seconds; the others
  // stop once faded out. At 0 or less it is Play.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops every state (or the one named) and rewinds it.
  void Stop();
  void Stop(std::string_view name);

  bool IsPlaying() const noexcept;
  bool IsPlaying(std::string_view name) const noexcept;

  void Awake() override;
  void Update() override;

 private:
  AnimationWrapMode WrapOf(const AnimationState& state) const noexcept;
  static void Halt(AnimationState& state) noexcept;

  friend constexpr auto PlatformReflectFields(ReflectTag<Animation>);

  // Serialized.
  std::vector<AnimationClip> clips;
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;

  FrameLoop* loop_ = nullptr;
  std::vector<std::unique_ptr<AnimationState>> states_;
};

REFLECT(Animation, clips, wrapMode);

}  // namespace platform::media
