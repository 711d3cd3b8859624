/*
 * Fixes the model, view and presenter types of the shop's grid in one alias and derives an empty
 * class from it, giving that template instance a reflected name.
 */
#pragma once

#include "game_screens/flow/shop/shop_item_model.hpp"
#include "game_screens/flow/shop/shop_item_presenter.hpp"
#include "game_screens/flow/shop/shop_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_grid_adapter.hpp"

namespace game_screens::flow {

using ShopItemGrid = screenflow::BasicGridAdapter<ShopItemModel, ShopItemView, ShopItemPresenter>;

// The shop's recycling grid of item cells.
class ItemCollectionGrovan final : public ShopItemGrid {};
REFLECT_DERIVED(ItemCollectionGrovan, ShopItemGrid);

}  // namespace game_screens::flow
