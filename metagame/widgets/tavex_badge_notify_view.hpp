#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace metagame {

// A red dot on a button, shown while its badge's status holds (TavexBadgeNotifySystem).
class TavexBadgeNotifyView : public platform::Component {
 public:
  const std::string& BadgeId() const noexcept { return badgeId; }
  void Show(bool shown) {
    if (badge) badge->SetActive(shown);
  }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexBadgeNotifyView>);

  platform::Ref<platform::GameObject> badge;
  std::string badgeId;
};

REFLECT(TavexBadgeNotifyView, badge, badgeId);

}  // namespace metagame
