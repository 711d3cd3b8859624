#pragma once

#include <cstdint>
#include <string>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/text/text.hpp"

namespace metagame {

enum class ToastPosition : std::int32_t { Bottom = 0, Top = 1, Center = 2 };

// One short message at a time that rises to the height 100 over 1 s of unscaled time under its
// anchor and then hides; a new toast replaces a running one at once.
class ToastController : public platform::Component {
 public:
  // Never fails towards the caller: a toast that cannot be shown simply does not show.
  void ShowToast(const std::string& message, float offsetX = 0, float offsetY = 0,
                 ToastPosition position = ToastPosition::Center);
  // Top: topObj, Center: centerObj, anything else: bottomObj.
  platform::GameObject* GetParentObj(ToastPosition position) const;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<ToastController>);

  platform::Ref<platform::GameObject> bottomObj;
  platform::Ref<platform::GameObject> topObj;
  platform::Ref<platform::GameObject> centerObj;
  platform::Ref<platform::GameObject> toastObj;
  platform::Ref<platform::ui::Text> txtToast;
};

REFLECT(ToastController, bottomObj, topObj, centerObj, toastObj, txtToast);

}  // namespace metagame
