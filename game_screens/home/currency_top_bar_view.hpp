#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::home {

// The top bar of a screen layout: its settings button opens the settings popup. The screen
// manager is the current scene's, taken when the bar is created.
class CurrencyTopBarView final : public platform::Component {
 public:
  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<CurrencyTopBarView>);
  void OnClickSetting();

  platform::Ref<platform::ui::Button> btnSetting;
  std::shared_ptr<screenflow::IScreenManager> screenManager;
};
REFLECT(CurrencyTopBarView, btnSetting);

}  // namespace game_screens::home
