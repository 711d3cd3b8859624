#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame_screens {

// A tab of the quest popup: the tag it selects and its selected and unselected looks.
class TavexQuestPopupTabButton : public platform::Component {
 public:
  // Adds `action` to the clicks of the button on the same object.
  void AddOnLick(std::function<void()> action) {
    if (auto* button = GetGameObject().GetComponent<platform::ui::Button>()) {
      button->OnClick().AddListener(this, std::move(action));
    }
  }
  void SetActive(bool active) {
    for (const auto& object : activeObjects) {
      if (object) object->SetActive(active);
    }
    for (const auto& object : inactiveObjects) {
      if (object) object->SetActive(!active);
    }
  }

  std::string Tab;
  std::vector<platform::Ref<platform::GameObject>> activeObjects;
  std::vector<platform::Ref<platform::GameObject>> inactiveObjects;
};
REFLECT(TavexQuestPopupTabButton, Tab, activeObjects, inactiveObjects);

}  // namespace metagame_screens
