#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace game_screens::flow {

// A button that hides a group of objects on its first press, shows them on the second, and so
// on.
class CloseUI final : public platform::Component {
 public:
  void Start() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<CloseUI>);

  void OffUI();

  platform::Ref<platform::ui::Button> buttonClose;
  std::vector<platform::Ref<platform::GameObject>> objectsToClose;
  bool isShowing = false;
};
REFLECT(CloseUI, buttonClose, objectsToClose, isShowing);

}  // namespace game_screens::flow
