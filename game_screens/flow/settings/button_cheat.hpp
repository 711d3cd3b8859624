#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace game_screens::flow {

// A button placed in the scene for a cheat that the game does not have: pressing it does
// nothing.
class ButtonCheat final : public platform::Component {
 public:
  void Start() override {
    if (buttonCheat) buttonCheat->OnClick().AddListener(this, &ButtonCheat::ClickButton);
  }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<ButtonCheat>);

  void ClickButton() {}

  platform::Ref<platform::ui::Button> buttonCheat;
};
REFLECT(ButtonCheat, buttonCheat);

}  // namespace game_screens::flow
