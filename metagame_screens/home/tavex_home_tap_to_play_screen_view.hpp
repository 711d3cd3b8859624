/*
 * Holds the tap-to-play home's widget references, without behaviour. The presenter tests the two
 * buttons for null before it listens to them, so either may be left unset. The reflection list
 * repeats the field names and changes with them.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/widgets/tavex_setting_button_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The tap-to-play home ("TavexHomeTapToPlayScreenView").
class TavexHomeTapToPlayScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> TaptoplayButton;
  platform::Ref<platform::ui::Button> ShopButton;
  platform::Ref<metagame::TavexCurrencyView> CoinText;
  platform::Ref<metagame::TavexSettingButtonView> SettingButtonView;
};
REFLECT_DERIVED(TavexHomeTapToPlayScreenView, screenflow::BaseView, TaptoplayButton, ShopButton,
                CoinText, SettingButtonView);

}  // namespace metagame_screens
