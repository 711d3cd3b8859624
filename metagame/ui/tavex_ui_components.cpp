#include "metagame/ui/tavex_ui_components.hpp"

#include "metagame/ads/break_ads_popup_view.hpp"
#include "metagame/ui/flags/country_flags.hpp"
#include "metagame/ui/responsive_camera.hpp"
#include "metagame/ui/tavex_blend_button.hpp"
#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/ui/tavex_on_off_button.hpp"
#include "metagame/ui/toast_controller.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace metagame {

void RegisterTavexUIComponents(platform::ComponentRegistry& registry) {
  registry.Register<TavexCurrencyView>();
  registry.Register<TavexBlendButton>();
  registry.Register<TavexOnOffButton>();
  registry.Register<ToastController>();
  registry.Register<ResponsiveCamera>();
  registry.Register<BreakAdsPopupView>();
  registry.Register<CountryFlags>();
}

}  // namespace metagame
