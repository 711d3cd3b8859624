#pragma once

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/events/event_handlers.hpp"

namespace screenflow {

// A press-and-bounce scale animation on a button: pressed it shrinks to minSize, released it
// bounces to maxSize, back to minSize and to 1, each step `duration` seconds, linear, on unscaled
// time. The sizes are absolute uniform scales. Nothing animates while the button is not
// interactable or with ignoreAnimate. Enabling or disabling it stops its animation and restores
// the scale the object had when the component was created.
class AnimationButton : public platform::Component,
                        public platform::ui::IPointerDownHandler,
                        public platform::ui::IPointerUpHandler {
 public:
  void Awake() override;
  void OnEnable() override { RestoreScale(); }
  void OnDisable() override { RestoreScale(); }
  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<AnimationButton>);

  bool CanAnimate() const;
  void AnimatePressDown();
  void AnimatePopup();
  platform::tween::Tween SetScaleTween(float endValue, float stepDuration);
  void RestoreScale();

  float maxSize = 1.08f;
  float minSize = 0.92f;
  float duration = 0.1f;
  bool ignoreAnimate = false;
  platform::Vector3 initialScale = platform::Vector3::One();
  platform::Ref<platform::ui::Button> button;
};

REFLECT(AnimationButton, maxSize, minSize, duration, ignoreAnimate);

}  // namespace screenflow
