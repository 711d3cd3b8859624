#pragma once

#include <vector>

#include "game_screens/option/selectable_option_view.hpp"
#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::option {

// The choice at a cutscene level's loop: the option cells placed in the asset, in display order.
class SelectableOptionScreenView final : public UIBaseView {
 public:
  std::vector<platform::Ref<SelectableOptionView>> SelectableOptionList;
};
REFLECT_DERIVED(SelectableOptionScreenView, screenflow::BaseView, SelectableOptionList);

}  // namespace game_screens::option
