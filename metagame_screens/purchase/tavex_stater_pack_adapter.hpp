/*
 * Ties the reward model, its cell view and its item presenter together into one list component.
 * The behaviour comes from the base adapter; the derived class adds a plain name for registration
 * and its own reflection entry.
 */
#pragma once

#include "metagame_screens/purchase/tavex_start_pack_item_model.hpp"
#include "metagame_screens/purchase/tavex_start_pack_item_presenter.hpp"
#include "metagame_screens/purchase/tavex_start_pack_item_view.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_list_adapter.hpp"

namespace metagame_screens {

using TavexStartPackItemList =
    screenflow::BasicListAdapter<TavexStartPackItemModel, TavexStartPackItemView,
                                 TavexStartPackItemPresenter>;

// The starter pack's recycling list of rewards.
class TavexStaterPackAdapter final : public TavexStartPackItemList {};
REFLECT_DERIVED(TavexStaterPackAdapter, TavexStartPackItemList);

}  // namespace metagame_screens
