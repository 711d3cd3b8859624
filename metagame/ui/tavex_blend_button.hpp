#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"

namespace metagame {

// A sliding on/off toggle: a click slides the handle to the other end over `duration` of
// unscaled time, fading it through the middle and swapping the on and off sprites at the half;
// the button takes no click while it slides. The owner hears the click through Button().
class TavexBlendButton : public platform::Component {
 public:
  platform::ui::Button* Button() const { return button.Get(); }
  // The state at once, without a slide.
  void Init(bool isOn);

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Hooks for a subclass that colours a label with the toggle.
  virtual void ChangeColorText(float handleValue) { (void)handleValue; }
  virtual void InitColorText(bool isOn) { (void)isOn; }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexBlendButton>);

  void OnClick();
  void ApplyLook(float value);

  std::shared_ptr<const platform::ui::Sprite> OnSprite;
  std::shared_ptr<const platform::ui::Sprite> OffSprite;
  platform::Ref<platform::ui::Image> handle;
  platform::Ref<platform::ui::Button> button;
  platform::Ref<platform::ui::Slider> slider;
  platform::Ref<platform::ui::Image> slideBackgroundImage;
  std::shared_ptr<const platform::ui::Sprite> BgOnSprite;
  std::shared_ptr<const platform::ui::Sprite> BgOffSprite;
  float duration = 0.5f;
};

REFLECT(TavexBlendButton, OnSprite, OffSprite, handle, button, slider, slideBackgroundImage,
        BgOnSprite, BgOffSprite, duration);

}  // namespace metagame
