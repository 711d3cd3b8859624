/*
 * Adds a Continue button to the Next button of the shared end-game view.
 */
#pragma once

#include "metagame_screens/end_game/base_end_game_screen_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame_screens {

// The smaller lose screen ("TavexLoseOP2Screen").
class TavexLoseOP2Screen final : public BaseEndGameScreenView {
 public:
  platform::Ref<platform::ui::Button> btnContinue;
};
// Names the shared view as base, so btnNext is reflected through it.
REFLECT_DERIVED(TavexLoseOP2Screen, BaseEndGameScreenView, btnContinue);

}  // namespace metagame_screens
