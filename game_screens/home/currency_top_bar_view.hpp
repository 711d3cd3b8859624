#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::home {

// The settings button of a screen's top bar: opens the settings popup.
class CurrencyTopBarView final : public platform::Component {
 public:
  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<CurrencyTopBarView>);

  void OnClickSettingHandler();

  platform::Ref<platform::ui::Button> btnSetting;
  std::shared_ptr<screenflow::IScreenManager> screenManager;
};
REFLECT(CurrencyTopBarView, btnSetting);

}  // namespace game_screens::home
