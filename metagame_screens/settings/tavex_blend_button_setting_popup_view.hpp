/*
 * Holds the button and toggle references the presenter listens to, and lists them for reflection.
 */
#pragma once

#include "metagame/ui/tavex_blend_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The sliding-toggle settings popup ("TavexBlendButtonSettingPopupView").
class TavexBlendButtonSettingPopupView final : public screenflow::BaseView {
 public:
  // Each reference here may be unset; the presenter tests it before use.
  platform::Ref<platform::ui::Button> BtnClose;
  platform::Ref<metagame::TavexBlendButton> BtnMusic;
  platform::Ref<metagame::TavexBlendButton> BtnSound;
  platform::Ref<metagame::TavexBlendButton> BtnVibration;
};
// A new field has to be added to this list as well to be reflected.
REFLECT_DERIVED(TavexBlendButtonSettingPopupView, screenflow::BaseView, BtnClose, BtnMusic,
                BtnSound, BtnVibration);

}  // namespace metagame_screens
