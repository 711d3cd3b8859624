#pragma once

#include <vector>

#include "metagame_screens/quests/popup/tavex_quest_chest_view.hpp"
#include "metagame_screens/quests/popup/tavex_quest_list_view.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_tab_button.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame_screens {

// The quest popup ("TavexQuestPopupView"): its tabs (at least one), the list, the chest strip,
// Close and, when present, Claim All.
class TavexQuestPopupView final : public screenflow::BaseView {
 public:
  platform::Ref<platform::ui::Button> BtnClose;
  platform::Ref<platform::ui::Button> BtnClaimAll;
  platform::Ref<TavexQuestListView> ListView;
  platform::Ref<TavexQuestChestView> ChestView;
  std::vector<platform::Ref<TavexQuestPopupTabButton>> TabButtons;
};
REFLECT_DERIVED(TavexQuestPopupView, screenflow::BaseView, BtnClose, BtnClaimAll, ListView,
                ChestView, TabButtons);

}  // namespace metagame_screens
