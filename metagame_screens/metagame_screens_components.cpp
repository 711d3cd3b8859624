#include "metagame_screens/metagame_screens_components.hpp"

#include "metagame_screens/connection/tavex_connect_error_popup_view.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_view.hpp"
#include "metagame_screens/quests/tavex_quest_notification_view.hpp"
#include "platform/engine/component_fields_json.hpp"

namespace metagame_screens {

void RegisterMetagameScreensComponents(platform::ComponentRegistry& registry) {
  registry.Register<TavexConnectErrorPopupView>();
  registry.Register<TavexQuestNotificationView>();
  registry.Register<TavexQuestPopupView>();
  registry.Register<TavexQuestPopupTabButton>();
  registry.Register<TavexQuestListView>();
  registry.Register<TavexQuestListItemAdapter>();
  registry.Register<TavexQuestListItemView>();
  registry.Register<TavexQuestChestView>();
  registry.Register<TavexQuestChestItemView>();
}

}  // namespace metagame_screens
