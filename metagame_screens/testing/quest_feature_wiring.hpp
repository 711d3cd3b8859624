#pragma once

#include "framework/di/kovix_extensions.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame_screens/quests/claim_all_quest_signal.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_presenter.hpp"
#include "metagame_screens/quests/quest_status_changed_signal.hpp"
#include "metagame_screens/quests/tavex_quest_manager.hpp"
#include "platform/di/container_builder.hpp"
#include "screenflow/screens/screen_presenter_registry.hpp"

namespace metagame_screens::testing {

// What an installer of the quest feature adds (no installer of the game does): the manager as a
// single instance under its start-up and per-frame contracts and its own class, the two quest
// signals, and the quest popup listed by name (the banner opens it so).
inline void RegisterQuestFeature(platform::di::ContainerBuilder& builder) {
  builder.RegisterBuildCallback([](platform::di::Scope& scope) {
    if (auto presenters = scope.TryResolve<screenflow::ScreenPresenterRegistry>()) {
      presenters->Register<TavexQuestPopupPresenter>();
    }
  });
  framework::SignalBusKovix::DeclareSignal<QuestStatusChangedSignal>(builder);
  framework::SignalBusKovix::DeclareSignal<ClaimAllQuestSignal>(builder);
  framework::KovixExtensions::AsInterfacesAndSelf(
      builder.Register<TavexQuestManager>(platform::di::Lifetime::Singleton));
}

}  // namespace metagame_screens::testing
