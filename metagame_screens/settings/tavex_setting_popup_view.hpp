#pragma once

#include "metagame/ui/tavex_on_off_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The on/off settings popup ("TavexSettingPopupView"): three toggles, the Replay and Home buttons
// a game may bind, and the button that closes it.
class TavexSettingPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<metagame::TavexOnOffButton> SoundButton;
  platform::Ref<metagame::TavexOnOffButton> MusicButton;
  platform::Ref<metagame::TavexOnOffButton> VibrationButton;
  platform::Ref<platform::ui::Button> ReplayButton;
  platform::Ref<platform::ui::Button> HomeButton;
  platform::Ref<platform::ui::Button> CloseButton;
};
REFLECT_DERIVED(TavexSettingPopupView, screenflow::BaseView, SoundButton, MusicButton,
                VibrationButton, ReplayButton, HomeButton, CloseButton);

}  // namespace metagame_screens
