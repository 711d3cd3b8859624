#pragma once

#include "metagame/ui/tavex_blend_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace game_screens::flow {

// The pet game's settings popup ("SettingPopupView"): a close button and the sliding music,
// sound and vibration switches.
class SettingPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> BtnClose;
  platform::Ref<metagame::TavexBlendButton> BtnMusic;
  platform::Ref<metagame::TavexBlendButton> BtnSound;
  platform::Ref<metagame::TavexBlendButton> BtnVibration;
};
REFLECT_DERIVED(SettingPopupView, screenflow::BaseView, BtnClose, BtnMusic, BtnSound, BtnVibration);

}  // namespace game_screens::flow
