#pragma once

#include <memory>
#include <vector>

#include "metagame_screens/quests/popup/tavex_quest_list_item_adapter.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace metagame_screens {

class TavexQuestController;
class TavexQuestPopupPresenter;

struct TavexQuestListModel {
  std::vector<std::shared_ptr<TavexQuestController>> Quests;
};

// The popup's quest list: shown quests only, claimable first, then those in progress, then the
// rest, each group in the manager's order.
class TavexQuestListView : public platform::Component {
 public:
  void BindData();

  platform::Ref<TavexQuestListItemAdapter> listItemAdapter;
  TavexQuestPopupPresenter* Parent = nullptr;
  TavexQuestListModel Model;
};
REFLECT(TavexQuestListView, listItemAdapter);

}  // namespace metagame_screens
