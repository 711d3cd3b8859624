#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame {

// A two-state toggle: shows its on object or its off object.
class TavexOnOffButton : public platform::Component {
 public:
  // The button on the same object, looked up at each call.
  platform::ui::Button* Button() const { return GetComponent<platform::ui::Button>(); }
  bool IsOn() const { return isOn; }

  void SetOnOff(bool on) {
    isOn = on;
    if (onObjects) onObjects->SetActive(on);
    if (offObjects) offObjects->SetActive(!on);
  }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexOnOffButton>);

  platform::Ref<platform::GameObject> onObjects;
  platform::Ref<platform::GameObject> offObjects;
  bool isOn = false;
};

REFLECT(TavexOnOffButton, onObjects, offObjects, isOn);

}  // namespace metagame
