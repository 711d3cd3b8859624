#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The connection-lost popup ("TavexConnectErrorPopupView"): a message, the Reconnect button with
// its label, and one image for the error state and one for a reconnect under way.
class TavexConnectErrorPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> Reconnect;
  platform::Ref<platform::ui::Text> Message;
  platform::Ref<platform::ui::Text> ButtonText;
  platform::Ref<platform::ui::Image> ConnectErrorImage;
  platform::Ref<platform::ui::Image> ConnectingImage;
};
REFLECT_DERIVED(TavexConnectErrorPopupView, screenflow::BaseView, Reconnect, Message, ButtonText,
                ConnectErrorImage, ConnectingImage);

}  // namespace metagame_screens
