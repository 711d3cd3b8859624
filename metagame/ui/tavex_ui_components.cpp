/*
 * Adds the component classes of the ads, effects, highlight, ui and widgets folders to the
 * registry it is given. It keeps no state of its own, and the one function is a flat list with one
 * entry for each class. A new component that prefabs or scenes are to name needs its own entry
 * here and its header above.
 */
#include "metagame/ui/tavex_ui_components.hpp"

#include "metagame/ads/break_ads_popup_view.hpp"
#include "metagame/effects/tavex_auto_size_box_2d_collider_with_rect_transform.hpp"
#include "metagame/highlight/highlight_controller.hpp"
#include "metagame/highlight/highlight_element.hpp"
#include "metagame/highlight/highlight_hand.hpp"
#include "metagame/ui/responsive_camera.hpp"
#include "metagame/ui/tavex_blend_button.hpp"
#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/ui/tavex_on_off_button.hpp"
#include "metagame/ui/toast_controller.hpp"
#include "metagame/widgets/bottom_bar_navigator_tab_button_view.hpp"
#include "metagame/widgets/tavex_ads_button.hpp"
#include "metagame/widgets/tavex_badge_notify_view.hpp"
#include "metagame/widgets/tavex_lucky_bar_view.hpp"
#include "metagame/widgets/tavex_setting_button_view.hpp"
#include "metagame/widgets/tavex_star_rate_view.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace metagame {

void RegisterTavexUIComponents(platform::ComponentRegistry& registry) {
  // TavexFlyingAnimationView itself has no entry: its CurrencyKey is pure virtual, so it cannot be
  // instantiated, and a concrete target has to be registered in its place.
  registry.Register<TavexCurrencyView>();
  registry.Register<TavexBlendButton>();
  registry.Register<TavexOnOffButton>();
  registry.Register<ToastController>();
  registry.Register<ResponsiveCamera>();
  registry.Register<BreakAdsPopupView>();
  registry.Register<TavexAdsButton>();
  registry.Register<TavexSettingButtonView>();
  registry.Register<TavexLuckyBarView>();
  registry.Register<TavexStarRateView>();
  registry.Register<BottomBarNavigatorTabButtonView>();
  registry.Register<TavexBadgeNotifyView>();
  registry.Register<HighlightController>();
  registry.Register<HighlightElement>();
  registry.Register<HighlightHand>();
  registry.Register<TavexAutoSizeBox2DColliderWithRectTransform>();
}

}  // namespace metagame
