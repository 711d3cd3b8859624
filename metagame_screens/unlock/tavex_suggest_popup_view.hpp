/*
 * Gives a presenter access to the suggestion popup's controls through getters, while the engine
 * references themselves stay private.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The suggestion popup ("TavexSuggestPopupView").
class TavexSuggestPopupView final : public screenflow::BaseView {
 public:
  // A non-owning pointer. The presenter tests this one and those of the two buttons for null
  // before it uses them.
  platform::ui::Text* ItemName() const { return textItemName.Get(); }
  platform::ui::Image* ItemIcon() const { return imageItemIcon.Get(); }
  platform::ui::Button* ButtonClaim() const { return buttonClaim.Get(); }
  platform::ui::Button* ButtonClose() const { return buttonClose.Get(); }

 private:
  // Reflection names the private fields from outside the class, which needs this friendship.
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexSuggestPopupView>);

  platform::Ref<platform::ui::Text> textItemName;
  platform::Ref<platform::ui::Image> imageItemIcon;
  platform::Ref<platform::ui::Button> buttonClaim;
  platform::Ref<platform::ui::Button> buttonClose;
};
REFLECT_DERIVED(TavexSuggestPopupView, screenflow::BaseView, textItemName, imageItemIcon,
                buttonClaim, buttonClose);

}  // namespace metagame_screens
