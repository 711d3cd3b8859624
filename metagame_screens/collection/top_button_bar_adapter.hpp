/*
 * Ties the shared category models to their button view and to the presenter that fills it, so a
 * list of models becomes a row of cells; the adapter adds no behaviour to the list it derives
 * from.
 */
#pragma once

#include <memory>

#include "metagame_screens/collection/top_button_bar_item_view.hpp"
#include "metagame_screens/collection/top_button_item_model.hpp"
#include "metagame_screens/collection/top_button_presenter.hpp"
#include "platform/core/reflect.hpp"
#include "screenflow/adapters/basic_list_adapter.hpp"

namespace metagame_screens {

using TopButtonBarList = screenflow::BasicListAdapter<std::shared_ptr<TopButtonItemModel>,
                                                      TopButtonBarItemView, TopButtonPresenter>;

// The collection screen's recycling bar of category buttons.
class TopButtonBarAdapter final : public TopButtonBarList {};
REFLECT_DERIVED(TopButtonBarAdapter, TopButtonBarList);

}  // namespace metagame_screens
