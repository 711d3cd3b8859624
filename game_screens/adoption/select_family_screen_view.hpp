#pragma once

#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::adoption {

// The two families that may adopt the pet, each shown with a first name.
class SelectFamilyScreenView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Button> btnFamilyLeft;
  platform::Ref<platform::ui::Text> txtFamilyLeft;
  platform::Ref<platform::ui::Button> btnFamilyRight;
  platform::Ref<platform::ui::Text> txtFamilyRight;
};
REFLECT_DERIVED(SelectFamilyScreenView, screenflow::BaseView, btnFamilyLeft, txtFamilyLeft,
                btnFamilyRight, txtFamilyRight);

}  // namespace game_screens::adoption
