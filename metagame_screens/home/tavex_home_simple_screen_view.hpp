/*
 * Holds the simple home's widget references, without behaviour. The presenter adds its listeners
 * to the three buttons, and the reflection list repeats the field names.
 */
#pragma once

#include "metagame/widgets/tavex_setting_button_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The simple home ("TavexHomeSimpleScreenView"); the level and shop buttons are optional.
class TavexHomeSimpleScreenView final : public screenflow::BaseView {
 public:
  // The presenter tests this button for null just as it does the other two, so a view without it
  // still works.
  platform::Ref<platform::ui::Button> PlayButton;
  platform::Ref<platform::ui::Button> LevelButton;
  platform::Ref<platform::ui::Button> ShopButton;
  platform::Ref<metagame::TavexSettingButtonView> SettingButtonView;
};
REFLECT_DERIVED(TavexHomeSimpleScreenView, screenflow::BaseView, PlayButton, LevelButton,
                ShopButton, SettingButtonView);

}  // namespace metagame_screens
