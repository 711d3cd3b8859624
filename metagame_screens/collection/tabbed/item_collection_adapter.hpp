/*
 * Joins the tabbed item model, view and presenter into a named grid type that adds no behaviour.
 * The enclosing namespace has types with the same names; inside `tabbed`, the unqualified names
 * mean the tabbed ones.
 */
#pragma once

#include <memory>

#include "metagame_screens/collection/tabbed/item_collection_item_model.hpp"
#include "metagame_screens/collection/tabbed/item_collection_item_presenter.hpp"
#include "metagame_screens/collection/tabbed/item_collection_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_grid_adapter.hpp"

namespace metagame_screens::tabbed {

using ItemCollectionGrid =
    screenflow::BasicGridAdapter<std::shared_ptr<ItemCollectionItemModel>, ItemCollectionItemView,
                                 ItemCollectionItemPresenter>;

// The tabbed collection's recycling grid of item cells.
class ItemCollectionAdapter final : public ItemCollectionGrid {};
REFLECT_DERIVED(ItemCollectionAdapter, ItemCollectionGrid);

}  // namespace metagame_screens::tabbed
