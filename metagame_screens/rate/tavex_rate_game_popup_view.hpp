#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The rate popup ("TavexRateGamePopupView"): the star buttons left to right, their star images
// (same order, at least as many), Yes and Later.
class TavexRateGamePopupView final : public screenflow::BaseView {
 public:
  std::vector<platform::Ref<platform::ui::Button>> StarButtons;
  std::vector<platform::Ref<platform::ui::Image>> StarImages;
  platform::Ref<platform::ui::Button> YesButton;
  platform::Ref<platform::ui::Button> LaterButton;
};
REFLECT_DERIVED(TavexRateGamePopupView, screenflow::BaseView, StarButtons, StarImages, YesButton,
                LaterButton);

}  // namespace metagame_screens
