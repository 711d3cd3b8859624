#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"

namespace game_screens::minigames {

// On a level object with the drop mini-game: the scene part the pets drop into and the level's
// normal scene part, shown one at a time.
class DropBrambletMiniGameView : public platform::Component {
 public:
  platform::Transform* MiniGameHolder() const { return miniGameHolder.Get(); }
  platform::Transform* AssetHolder() const { return assetHolder.Get(); }

  // The mini-game part shows when `enable`, the normal part otherwise.
  void EnableMiniGame(bool enable);

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<DropBrambletMiniGameView>);
  platform::Ref<platform::Transform> miniGameHolder;
  platform::Ref<platform::Transform> assetHolder;
};
REFLECT(DropBrambletMiniGameView, miniGameHolder, assetHolder);

}  // namespace game_screens::minigames
