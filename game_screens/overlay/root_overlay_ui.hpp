#pragma once

#include <map>
#include <vector>

#include "game/utilities/screen_position.hpp"
#include "game_screens/overlay/screen_position_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::overlay {

// The overlay canvas above every screen: the layer of the full-screen transitions, the layer of
// the speech bubbles, a parking place for closed overlay views and one anchor per screen
// position.
class RootOverlayUI : public platform::Component {
 public:
  platform::RectTransform* TransitionRect() const { return transitionRect.Get(); }
  platform::RectTransform* CloseRect() const { return closeRect.Get(); }
  platform::RectTransform* DialogRect() const { return dialogRect.Get(); }

  // The anchor of the position, or null when no position view has it.
  platform::RectTransform* GetRectTransform(game::ScreenPosition screenPosition) const;

  // Builds the anchor map; a position named twice throws std::invalid_argument.
  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<RootOverlayUI>);

  std::vector<platform::Ref<ScreenPositionView>> positionViews;
  platform::Ref<platform::RectTransform> transitionRect;
  platform::Ref<platform::RectTransform> closeRect;
  platform::Ref<platform::RectTransform> dialogRect;

  std::map<game::ScreenPosition, platform::Ref<platform::RectTransform>>
      screenPositionToRectTransform_;
};
REFLECT(RootOverlayUI, positionViews, transitionRect, closeRect, dialogRect);

}  // namespace game_screens::overlay
