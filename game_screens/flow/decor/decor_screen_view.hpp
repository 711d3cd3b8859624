#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::flow {

// The decor screen ("DecorScreenView"): the exit button and the icons of the decor buttons, one
// per data line of "DataDecorItem" in its order.
class DecorScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnExit;
  std::vector<platform::Ref<platform::ui::Image>> imgButtons;
};
REFLECT_DERIVED(DecorScreenView, screenflow::BaseView, btnExit, imgButtons);

}  // namespace game_screens::flow
