/*
 * Gives the item cell a view type of its own, adding no fields to BaseItemCollectionView, and
 * registers it for reflection.
 */
#pragma once

#include "metagame_screens/collection/tabbed/base_item_collection_view.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens::tabbed {

class ItemCollectionItemView final : public BaseItemCollectionView {};
REFLECT_DERIVED(ItemCollectionItemView, BaseItemCollectionView);

}  // namespace metagame_screens::tabbed
