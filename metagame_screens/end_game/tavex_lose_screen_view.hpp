/*
 * Holds the widget references that the lose screen's presenter works on, without logic of its own.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/widgets/tavex_ads_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The lose screen ("TavexLoseScreenView"); the buttons are optional.
class TavexLoseScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> HomeButton;
  platform::Ref<platform::ui::Button> ReplayButton;
  // Unlike the two plain buttons it has a life cycle of its own: the presenter calls its
  // OnViewReady, then BindData, and Dispose at the end.
  platform::Ref<metagame::TavexAdsButton> SkipButton;
  platform::Ref<metagame::TavexCurrencyView> CurrencyView;
};
REFLECT_DERIVED(TavexLoseScreenView, screenflow::BaseView, HomeButton, ReplayButton, SkipButton,
                CurrencyView);

}  // namespace metagame_screens
