/*
 * Extends the shared end-game view with an x2 button, which starts the rewarded ad, and a currency
 * view.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame_screens/end_game/base_end_game_screen_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame_screens {

// The smaller win screen ("TavexWinOP2Screen").
class TavexWinOP2Screen final : public BaseEndGameScreenView {
 public:
  // Checked before its listener is added, so a layout may omit it.
  platform::Ref<platform::ui::Button> btnX2Reward;
  platform::Ref<metagame::TavexCurrencyView> currencyView;
};
REFLECT_DERIVED(TavexWinOP2Screen, BaseEndGameScreenView, btnX2Reward, currencyView);

}  // namespace metagame_screens
