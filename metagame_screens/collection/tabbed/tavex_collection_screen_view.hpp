/*
 * Holds the references to the tabbed collection's controls, which TavexCollectionScreenPresenter
 * wires up and switches; it has no behaviour of its own.
 */
#pragma once

#include "metagame/ui/tavex_currency_view.hpp"
#include "metagame/ui/tavex_on_off_button.hpp"
#include "metagame_screens/collection/tabbed/item_collection_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens::tabbed {

// The tabbed collection ("TavexCollectionScreenView"): characters and items tabs, the item grid.
class TavexCollectionScreenView final : public screenflow::BaseView {
 public:
  platform::Ref<metagame::TavexCurrencyView> CoinText;
  platform::Ref<platform::ui::Button> HomeButton;
  platform::Ref<platform::ui::Button> WatchAdsButton;
  platform::Ref<metagame::TavexOnOffButton> CharactersButton;
  platform::Ref<metagame::TavexOnOffButton> ItemsButton;
  // Qualified from the global namespace because the member has the same name as its type, and the
  // unqualified name would change meaning inside the class.
  platform::Ref<::metagame_screens::tabbed::ItemCollectionAdapter> ItemCollectionAdapter;
};
// Names the members again, so renaming one means changing this list too.
REFLECT_DERIVED(TavexCollectionScreenView, screenflow::BaseView, CoinText, HomeButton,
                WatchAdsButton, CharactersButton, ItemsButton, ItemCollectionAdapter);

}  // namespace metagame_screens::tabbed
