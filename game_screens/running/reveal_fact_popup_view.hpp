/*
 * Holds the references for both stages of the gift popup; the presenter switches between them by
 * activating objects. PopUp and GiftCanvas take turns, and the three texts switch along with them.
 */
#pragma once

#include "game_screens/ui_base_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::running {

// The gift popup: the teaser panel with its Reveal button, then the revealed gift's panel.
class RevealFactPopupView final : public UIBaseView {
 public:
  platform::Ref<platform::ui::Button> btnReveal;
  platform::Ref<platform::ui::Button> btnClose;
  // Runs the same handler as btnClose, but is not held back by the delay.
  platform::Ref<platform::ui::Button> btnCloseInGiftCanvas;
  platform::Ref<platform::GameObject> PopUp;
  platform::Ref<platform::GameObject> GiftCanvas;
  platform::Ref<platform::ui::Image> IconInContent;
  platform::Ref<platform::ui::Image> IconInGiftCanvas;
  // Receives the gift's title on reveal and is hidden during the teaser, as is txtTitleGift;
  // txtTitlePopup does the opposite.
  platform::Ref<platform::ui::Text> txtContent;
  platform::Ref<platform::ui::Text> txtTitleGift;
  platform::Ref<platform::ui::Text> txtTitlePopup;
};
REFLECT_DERIVED(RevealFactPopupView, UIBaseView, btnReveal, btnClose, btnCloseInGiftCanvas, PopUp,
                GiftCanvas, IconInContent, IconInGiftCanvas, txtContent, txtTitleGift,
                txtTitlePopup);

}  // namespace game_screens::running
