/*
 * Fills the component registry it is given with the views and adapters of the connection,
 * collection and purchase screens, one Register call per class. A class registered without an
 * argument goes by its simple name, so classes that share one across namespaces cannot all rely on
 * it.
 */
#include "metagame_screens/metagame_screens_components.hpp"

#include "metagame_screens/collection/item_collection_grid_adapter.hpp"
#include "metagame_screens/collection/tabbed/item_collection_adapter.hpp"
#include "metagame_screens/collection/tabbed/tavex_collection_screen_view.hpp"
#include "metagame_screens/collection/tavex_new_collection_screen.hpp"
#include "metagame_screens/collection/top_button_bar_adapter.hpp"
#include "metagame_screens/connection/tavex_connect_error_popup_view.hpp"
#include "metagame_screens/purchase/tavex_remove_ad_popup_view.hpp"
#include "metagame_screens/purchase/tavex_remove_ads_bottom_bar_view.hpp"
#include "metagame_screens/purchase/tavex_stater_pack_screen_view.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace metagame_screens {

// A component class added to these screens needs its own line here, with an explicit name if its
// simple name is already taken.
void RegisterMetagameScreensComponents(platform::ComponentRegistry& registry) {
  registry.Register<TavexConnectErrorPopupView>();
  registry.Register<TavexNewCollectionScreen>();
  registry.Register<TopButtonBarAdapter>();
  registry.Register<TopButtonBarItemView>();
  registry.Register<ItemCollectionGridAdapter>();
  // Takes the plain name, which leaves the class of the same name in the tabbed namespace to be
  // registered under another.
  registry.Register<ItemCollectionItemView>();
  registry.Register<TavexRemoveAdPopupView>();
  registry.Register<TavexRemoveAdsBottomBarView>();
  registry.Register<TavexStaterPackScreenView>();
  registry.Register<TavexStaterPackAdapter>();
  registry.Register<TavexStartPackItemView>();
  registry.Register<tabbed::TavexCollectionScreenView>();
  registry.Register<tabbed::ItemCollectionAdapter>();
  // Its simple name is the collection screen's cell view's.
  registry.Register<tabbed::ItemCollectionItemView>("TabbedItemCollectionItemView");
}

}  // namespace metagame_screens
