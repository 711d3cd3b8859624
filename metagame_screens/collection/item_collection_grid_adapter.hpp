/*
 * Joins the collection's item model, cell view and cell presenter into one grid type. The class
 * adds no behaviour of its own; it gives the template instance a plain name, which the reflection
 * entry registers together with its base.
 */
#pragma once

#include <memory>

#include "metagame_screens/collection/item_collection_item_model.hpp"
#include "metagame_screens/collection/item_collection_item_presenter.hpp"
#include "metagame_screens/collection/item_collection_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_grid_adapter.hpp"

namespace metagame_screens {

using ItemCollectionGrid =
    screenflow::BasicGridAdapter<std::shared_ptr<ItemCollectionItemModel>, ItemCollectionItemView,
                                 ItemCollectionItemPresenter>;

// The collection screen's recycling grid of item cells.
class ItemCollectionGridAdapter final : public ItemCollectionGrid {};
REFLECT_DERIVED(ItemCollectionGridAdapter, ItemCollectionGrid);

}  // namespace metagame_screens
