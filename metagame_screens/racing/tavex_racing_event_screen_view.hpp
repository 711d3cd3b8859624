#pragma once

#include <vector>

#include "metagame_screens/racing/tavex_racing_row_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The racing popup ("TavexRacingEventScreenView"): the player's overall bar, one row per racer
// (row i shows racer i), the player's amount, the count-down and Close.
class TavexRacingEventScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Slider> progressSlider;
  platform::Ref<platform::ui::Button> closeButton;
  std::vector<platform::Ref<TavexRacingRowView>> playerSliders;
  platform::Ref<platform::ui::Text> userCurrentAmountText;
  platform::Ref<platform::ui::Text> countDownText;
};
REFLECT_DERIVED(TavexRacingEventScreenView, screenflow::BaseView, progressSlider, closeButton,
                playerSliders, userCurrentAmountText, countDownText);

}  // namespace metagame_screens
