#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace metagame {

// One tab of the bottom bar. A lit tab raises and enlarges its icon and shows its name; all three
// changes take 0.3 s of unscaled time.
class BottomBarNavigatorTabButtonView : public platform::Component {
 public:
  platform::ui::Button* Button() const { return button.Get(); }
  bool IsActive() const noexcept { return isActive; }

  // Unlit (animated when it was lit), the name hidden at once.
  void Init();
  // Lights or unlights the tab; nothing when it already is so.
  void SetActive(bool active);
  // Shows the lock object while locked and, with a grey-scale material, greys the icon.
  virtual void ActivateLockButton(bool isActivate);
  // The grey-scale material of a locked tab (none: the icon is not greyed).
  void SetGrayScaleMaterial(std::shared_ptr<const platform::Material> material) {
    grayScaleMat = std::move(material);
  }

 protected:
  virtual void SetAnimation();

 private:
  friend constexpr auto PlatformReflectFields(
      platform::ReflectTag<BottomBarNavigatorTabButtonView>);

  platform::Ref<platform::GameObject> lockObj;
  platform::Ref<platform::ui::Button> button;
  platform::Ref<platform::ui::Text> TabName;
  platform::Ref<platform::ui::Image> TabIcon;
  std::shared_ptr<const platform::Material> grayScaleMat;
  bool isActive = false;
};

REFLECT(BottomBarNavigatorTabButtonView, lockObj, button, TabName, TabIcon);

}  // namespace metagame
