#include "screenflow/buttons/animation_button.hpp"

#include "platform/core/tween.hpp"
#include "platform/core/tween_sequence.hpp"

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
  return !ignoreAnimate && button && button->Interactable();
}

void AnimationButton::AnimatePressDown() {
  if (CanAnimate()) SetScaleTween(minSize, duration);
}

void AnimationButton::AnimatePopup() {
  if (!CanAnimate()) return;
  const platform::Ref<AnimationButton> self(this);
  platform::tween::Sequence::Create()
      .Append(SetScaleTween(maxSize, duration))
      .Append(SetScaleTween(minSize, duration))
      .Append(SetScaleTween(1, duration))
      .SetUpdate(true)
      .SetTarget(this, [self] { return bool(self); });
}

platform::tween::Tween AnimationButton::SetScaleTween(float endValue, float stepDuration) {
  const platform::Ref<platform::Transform> transform(GetTransform());
  return platform::tween::To(
             [transform] { return transform->LocalScale(); },
             [transform](platform::Vector3 scale) { transform->SetLocalScale(scale); },
             platform::Vector3(endValue, endValue, endValue), stepDuration)
      .SetEase(platform::tween::Ease::Linear)
      .SetUpdate(true)
      .SetTarget(this, [transform] { return bool(transform); });
}

void AnimationButton::RestoreScale() {
  // A bounce still running would overwrite the restored scale in the next frame.
  platform::tween::Kill(this);
  GetTransform().SetLocalScale(initialScale);
}

}  // namespace screenflow
