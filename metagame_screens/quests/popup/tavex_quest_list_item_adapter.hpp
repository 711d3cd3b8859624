/*
 * Ties the quest row's model, view and presenter types to the generic list adapter and adds no
 * behaviour of its own; the list view hands it the models through InitItemAdapter.
 */
#pragma once

#include "metagame_screens/quests/popup/tavex_quest_list_item_model.hpp"
#include "metagame_screens/quests/popup/tavex_quest_list_item_presenter.hpp"
#include "metagame_screens/quests/popup/tavex_quest_list_item_view.hpp"
#include "screenflow/adapters/basic_list_adapter.hpp"

namespace metagame_screens {

// The recycling list of the quest popup.
class TavexQuestListItemAdapter final
    : public screenflow::BasicListAdapter<TavexQuestListItemModel, TavexQuestListItemView,
                                          TavexQuestListItemPresenter> {};
REFLECT_DERIVED(TavexQuestListItemAdapter, TavexQuestListItemAdapter::BasicListAdapter);

}  // namespace metagame_screens
