/*
 * Holds the references through which a tabbed cell is drawn and pressed, and lists them for
 * reflection; the presenter shows, hides and fills them.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens::tabbed {

// A cell of the tabbed collection: one status mark, the chosen mark, picture, price, buttons.
class BaseItemCollectionView : public screenflow::TViewMono {
 public:
  platform::Ref<platform::GameObject> UnlockedObj;
  // Also shown for an item in progress, which has no mark of its own.
  platform::Ref<platform::GameObject> LockedObj;
  platform::Ref<platform::GameObject> OwnedObj;
  // Independent of the three status marks, so it can appear beside one of them.
  platform::Ref<platform::GameObject> ChoosedObj;
  platform::Ref<platform::ui::Image> ItemImage;
  platform::Ref<platform::ui::Text> PriceText;
  platform::Ref<platform::ui::Button> SelectButton;
  platform::Ref<platform::ui::Button> BuyItemButton;
};
REFLECT(BaseItemCollectionView, UnlockedObj, LockedObj, OwnedObj, ChoosedObj, ItemImage, PriceText,
        SelectButton, BuyItemButton);

}  // namespace metagame_screens::tabbed
