/*
 * Holds the references to the collection screen's controls; TavexNewCollectionScreenPresenter
 * attaches the button handlers and fills the two adapters.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame_screens/collection/item_collection_grid_adapter.hpp"
#include "metagame_screens/collection/top_button_bar_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The collection screen ("TavexNewCollectionScreen"): category bar, item grid, coin counter.
class TavexNewCollectionScreen final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> btnHome;
  // The presenter shows or hides this after a category change and after a draw, by whether the
  // category has an item to draw.
  platform::Ref<platform::ui::Button> btnUnlockRandom;
  platform::Ref<platform::ui::Button> btnAddMoreCoin;
  platform::Ref<TopButtonBarAdapter> topButtonBarAdapter;
  platform::Ref<ItemCollectionGridAdapter> itemCollectionGridAdapter;
  platform::Ref<metagame::TavexCurrencyView> coinText;
};
// Repeats the member names, so a renamed member must be changed here too.
REFLECT_DERIVED(TavexNewCollectionScreen, screenflow::BaseView, btnHome, btnUnlockRandom,
                btnAddMoreCoin, topButtonBarAdapter, itemCollectionGridAdapter, coinText);

}  // namespace metagame_screens
