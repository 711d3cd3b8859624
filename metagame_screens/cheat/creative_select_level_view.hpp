#pragma once

#include <utility>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/input_field.hpp"

namespace metagame_screens {

// A small level jump for recording: Submit makes the typed whole number the current level.
// It starts hidden: the first time it is enabled it hides itself (a game shows it later).
class CreativeSelectLevelView final : public platform::Component {
 public:
  platform::Ref<platform::ui::InputField> inputField;
  platform::Ref<platform::ui::Button> btnSubmit;

  void Awake() override;
  void OnEnable() override {
    if (std::exchange(hidden_, true)) return;
    GetGameObject().SetActive(false);
  }

 private:
  // Text that is not a whole number changes nothing.
  void OnSubmit();

  bool hidden_ = false;
};
REFLECT(CreativeSelectLevelView, inputField, btnSubmit);

}  // namespace metagame_screens
