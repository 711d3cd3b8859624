#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/selectable.hpp"
#include "platform/ui/events/ui_event.hpp"

namespace platform::ui {

// An on/off control: a click (while interactable) flips it; its check graphic is shown exactly
// while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  using ToggleEvent = UIEvent<bool>;

  bool IsOn() const noexcept { return isOn; }
  // Tells the listeners when the state changes.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  Graphic* CheckGraphic() const noexcept { return graphic.Get(); }
  void SetCheckGraphic(Graphic* value);

  ToggleEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override { ShowState(); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Toggle>);

  void Set(bool value, bool notify);
  void ShowState();

  bool isOn = true;
  Ref<Graphic> graphic;
  ToggleEvent onValueChanged_;
};

REFLECT_DERIVED(Toggle, Selectable, isOn, graphic);

}  // namespace platform::ui
