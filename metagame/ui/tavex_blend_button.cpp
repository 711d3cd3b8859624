/*
 * Turns a click into a tween of the slider between 0 and 1 and derives the whole look from the
 * slider's value. OnClick starts the slide, each tween step goes through ApplyLook, and completion
 * makes the button clickable again. Init sets the same parts directly to an end state.
 */
#include "metagame/ui/tavex_blend_button.hpp"

#include <cmath>

#include "platform/tween/tween.hpp"

namespace metagame {

void TavexBlendButton::Awake() {
  if (button) button->OnClick().AddListener(this, &TavexBlendButton::OnClick);
}

void TavexBlendButton::OnDestroy() {
  if (button) button->OnClick().RemoveListener(this, &TavexBlendButton::OnClick);
}

void TavexBlendButton::OnClick() {
  if (!button || !slider) return;
  button->SetInteractable(false);
  const platform::Ref<TavexBlendButton> self(this);
  // The direction comes from where the slider stands, not from a stored state: 0 goes to 1, 1 goes
  // to 0, and exactly 0.5 goes to 1.
  const float end = slider->Value() > 0.5f ? 0.0f : 1.0f;
  platform::tween::Virtual<float>(slider->Value(), end, duration,
                                  [self](float value) {
                                    if (!self) return;
                                    if (self->slider) self->slider->SetValue(value);
                                    self->ApplyLook(value);
                                  })
      .SetUpdate(true)
      .SetTarget(*this)
      .OnComplete([self] {
        if (self && self->button) self->button->SetInteractable(true);
      });
}

void TavexBlendButton::ApplyLook(float value) {
  // Opaque at both ends and half transparent in the middle: 0 gives 1, 0.25 gives 0.75, 0.5 gives
  // 0.5.
  const float alpha = std::abs(value - 0.5f) + 0.5f;
  const bool on = value > 0.5f;
  if (handle) {
    platform::Color color = handle->GetColor();
    color.a = alpha;
    handle->SetColor(color);
    handle->SetSprite(on ? OnSprite : OffSprite);
    if (slideBackgroundImage) {
      // The background takes the handle's whole colour, not just its alpha.
      slideBackgroundImage->SetColor(color);
      slideBackgroundImage->SetSprite(on ? BgOnSprite : BgOffSprite);
    }
  }
  ChangeColorText(value);
}

void TavexBlendButton::Init(bool isOn) {
  if (handle) {
    platform::Color color = handle->GetColor();
    color.a = 1;
    handle->SetColor(color);
    handle->SetSprite(isOn ? OnSprite : OffSprite);
    if (slideBackgroundImage) {
      slideBackgroundImage->SetColor(color);
      slideBackgroundImage->SetSprite(isOn ? BgOnSprite : BgOffSprite);
    }
  }
  if (slider) slider->SetValue(isOn ? 1.0f : 0.0f);
  InitColorText(isOn);
}

}  // namespace metagame
