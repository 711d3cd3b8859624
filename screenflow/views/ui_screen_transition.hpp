#pragma once

#include <optional>

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/director.hpp"
#include "platform/messaging/subscription.hpp"
#include "platform/ui/events/event_system.hpp"
#include "screenflow/views/ui_input_lock.hpp"

namespace screenflow {

// Plays a view's intro and outro sequences and turns their stop into an awaitable result. One
// animation at a time: a request while one plays completes at once and plays nothing. With
// lockInput the scene's UI event system is off while an animation plays (a counted lock, see
// UIInputLock); the lock is also given back when this component is disabled or destroyed
// mid-animation, and the pending result then completes. A player authored never to stop (held
// on its last frame) keeps its animation pending. Main thread only.
class UIScreenTransition : public platform::Component {
 public:
  platform::media::Director* IntroAnimation() const { return introAnimation.Get(); }
  platform::media::Director* OutroAnimation() const { return outroAnimation.Get(); }

  platform::Task<> PlayIntroAnim() { return PlayAnim(introAnimation.Get()); }
  platform::Task<> PlayOutroAnim() { return PlayAnim(outroAnimation.Get()); }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<UIScreenTransition>);

  platform::Task<> PlayAnim(platform::media::Director* player);
  void OnAnimComplete();
  void SetLookInput(bool value);
  // Subscribes the player's stop, or warns (`warning` + object name + " is not available").
  void Prepare(platform::media::Director* player, platform::messaging::Subscription& stopped,
               const char* warning);

  platform::Ref<platform::media::Director> introAnimation;
  platform::Ref<platform::media::Director> outroAnimation;
  bool lockInput = true;
  platform::media::DirectorUpdateMode DirectorUpdateMode =
      platform::media::DirectorUpdateMode::UnscaledGameTime;

  platform::Ref<platform::ui::EventSystem> eventSystem;
  std::optional<platform::TaskCompletionSource<>> animationTask;
  UIInputLock inputLock_;
  platform::messaging::Subscription introStopped_;
  platform::messaging::Subscription outroStopped_;
};

REFLECT(UIScreenTransition, introAnimation, outroAnimation, lockInput, DirectorUpdateMode);

}  // namespace screenflow
