/*
 * Holds the four button references that the presenter reads in OnViewReady(), with no logic of its
 * own.
 */
#pragma once

#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace game_screens::adoption {

// The four characteristics the player can give the pet.
class SelectCharacteristicScreenView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Button> btnLovely;
  platform::Ref<platform::ui::Button> btnNaughty;
  platform::Ref<platform::ui::Button> btnAngry;
  platform::Ref<platform::ui::Button> btnExotic;
};
// The field names are repeated here for reflection, so a new button has to be added in both
// places.
REFLECT_DERIVED(SelectCharacteristicScreenView, screenflow::BaseView, btnLovely, btnNaughty,
                btnAngry, btnExotic);

}  // namespace game_screens::adoption
