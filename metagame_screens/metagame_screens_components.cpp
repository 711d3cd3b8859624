#include "metagame_screens/metagame_screens_components.hpp"

#include "metagame_screens/connection/tavex_connect_error_popup_view.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_view.hpp"
#include "metagame_screens/quests/tavex_quest_notification_view.hpp"
#include "metagame_screens/racing/tavex_racing_event_screen_view.hpp"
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
  registry.Register<TavexRacingEventScreenView>();
  registry.Register<TavexRacingRowView>();
}

}  // namespace metagame_screens
