/*
 * Carries the widget references of the in-level bar and has no behaviour; its presenter writes the
 * level text and listens to the buttons, testing each for null first. The reflection list names
 * the same five fields, so both change together.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/widgets/tavex_ads_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The in-level bar ("TavexGameplayScreen"); every button and the level text are optional.
class TavexGameplayScreen final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> BtnHome;
  platform::Ref<platform::ui::Button> BtnReplay;
  platform::Ref<metagame::TavexAdsButton> BtnSkip;
  platform::Ref<metagame::TavexCurrencyView> CurrencyView;
  platform::Ref<platform::ui::Text> LevelText;
};
REFLECT_DERIVED(TavexGameplayScreen, screenflow::BaseView, BtnHome, BtnReplay, BtnSkip,
                CurrencyView, LevelText);

}  // namespace metagame_screens
