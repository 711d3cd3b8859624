/*
 * Answers pointer presses with scale tweens on the object's own transform. Both handlers pass
 * through CanAnimate and build their steps with SetScaleTween. Each tween and sequence has this
 * component as its target, which lets RestoreScale stop them with one call before it puts back the
 * scale stored in Awake.
 */
#include "screenflow/buttons/animation_button.hpp"

#include "platform/tween/tween.hpp"
#include "platform/tween/tween_sequence.hpp"

namespace screenflow {

void AnimationButton::Awake() {
  initialScale = GetTransform().LocalScale();
  button = GetComponent<platform::ui::Button>();
}

void AnimationButton::OnPointerDown(platform::ui::PointerEventData& eventData) {
  (void)eventData;
  AnimatePressDown();
}

void AnimationButton::OnPointerUp(platform::ui::PointerEventData& eventData) {
  (void)eventData;
  AnimatePopup();
}

bool AnimationButton::CanAnimate() const {
  // An empty button reference blocks the animation as well.
  return !ignoreAnimate && button && button->Interactable();
}

void AnimationButton::AnimatePressDown() {
  if (CanAnimate()) SetScaleTween(minSize, duration);
}

void AnimationButton::AnimatePopup() {
  if (!CanAnimate()) return;
  // With the default settings the scale runs to 1.08, 0.92 and 1 in 3 x 0.1 = 0.3 seconds.
  platform::tween::Sequence::Create()
      .Append(SetScaleTween(maxSize, duration))
      .Append(SetScaleTween(minSize, duration))
      .Append(SetScaleTween(1, duration))
      .SetUpdate(true)
      .SetTarget(*this);
}

platform::tween::Tween AnimationButton::SetScaleTween(float endValue, float stepDuration) {
  platform::Transform* transform = &GetTransform();  // the binding keeps these from a dead one
  return platform::tween::To(
             [transform] { return transform->LocalScale(); },
             [transform](platform::Vector3 scale) { transform->SetLocalScale(scale); },
             platform::Vector3(endValue, endValue, endValue), stepDuration)
      .SetEase(platform::tween::Ease::Linear)
      .SetUpdate(true)
      .SetTarget(*this);
}

void AnimationButton::RestoreScale() {
  // A bounce still running would overwrite the restored scale in the next frame.
  platform::tween::Kill(*this);
  GetTransform().SetLocalScale(initialScale);
}

}  // namespace screenflow
