/*
 * Holds the win screen's widget references and display switches as public fields, with no logic of
 * its own; a presenter that takes this class as its view type reads them. Each switch stands just
 * before the reference or references it governs. The reflection list at the end repeats the fields
 * by name, so a field is added, renamed or removed in both places.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/widgets/tavex_ads_button.hpp"
#include "metagame/widgets/tavex_star_rate_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The win screen ("TavexWinScreenView"): its buttons, the item-unlock progress in up to three
// forms, a glow and a star rating, each behind its switch.
class TavexWinScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnHome;
  platform::Ref<platform::ui::Button> btnReplay;
  platform::Ref<platform::ui::Button> btnNext;
  platform::Ref<metagame::TavexAdsButton> btnAds;
  platform::Ref<metagame::TavexCurrencyView> currencyView;
  // The three progress switches are separate flags, not one choice, so text, image and slider can
  // be on in any mix. They start false, which leaves a form off until it is switched on.
  bool useItemUnlockProgressText = false;
  platform::Ref<platform::ui::Text> txtItemUnlockProgress;
  bool useItemUnlockProgressImage = false;
  platform::Ref<platform::ui::Image> imgItemUnlockProgress;
  platform::Ref<platform::ui::Image> imgItemUnlockProgressBackground;
  bool useItemUnlockProgressSlider = false;
  platform::Ref<platform::ui::Slider> sliderItemUnlockProgress;
  bool useLightGlow = false;
  platform::Ref<platform::ui::Image> imgLightGlow;
  bool useStarRate = false;
  platform::Ref<metagame::TavexStarRateView> starRateView;
};
REFLECT_DERIVED(TavexWinScreenView, screenflow::BaseView, btnHome, btnReplay, btnNext, btnAds,
                currencyView, useItemUnlockProgressText, txtItemUnlockProgress,
                useItemUnlockProgressImage, imgItemUnlockProgress, imgItemUnlockProgressBackground,
                useItemUnlockProgressSlider, sliderItemUnlockProgress, useLightGlow, imgLightGlow,
                useStarRate, starRateView);

}  // namespace metagame_screens
