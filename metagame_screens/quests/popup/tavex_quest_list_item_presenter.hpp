/*
 * Declares the presenter behind one row of the quest list. It keeps a copy of the bound model,
 * shares ownership of the injected services, and tracks whether its listeners are connected. A row
 * goes through BindData, then Dispose, and may be bound again afterwards.
 */
#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "framework/audio/i_audio_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "metagame_screens/quests/claim_all_quest_signal.hpp"
#include "metagame_screens/quests/popup/tavex_quest_list_item_model.hpp"
#include "metagame_screens/quests/popup/tavex_quest_list_item_view.hpp"
#include "metagame_screens/quests/quest_status.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// A quest in the popup's list: its reward, name, description and progress; Claim collects it,
// Go closes the popup, Claim All claims it with the others.
class TavexQuestListItemPresenter
    : public screenflow::BaseUIItemPresenter<TavexQuestListItemView, TavexQuestListItemModel> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, framework::IAudioService,
                                          metagame::GameFeaturesSetting, framework::SignalBus>;

  TavexQuestListItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                              std::shared_ptr<framework::IAudioService> audio,
                              std::shared_ptr<metagame::GameFeaturesSetting> features,
                              std::shared_ptr<framework::SignalBus> signalBus);
  // Disconnects the listeners, which are registered under this object's address.
  ~TavexQuestListItemPresenter() override;

  const TavexQuestListItemModel& Model() const { return model_; }
  // The quest must have exactly one reward (std::logic_error).
  void BindData(const TavexQuestListItemModel& model) override;
  void Dispose() override;

 private:
  // Draws the given status, which may be ahead of the quest's own.
  void ShowStatus(QuestStatus status);
  void OnClickGo();
  void OnClickClaim();
  // Shared by the Claim button and the claim-all signal; ignores a quest that is not waiting for
  // collection.
  void ClaimQuestItem();
  platform::Task<> Claim();

  std::shared_ptr<framework::IAudioService> audio_;
  std::shared_ptr<metagame::GameFeaturesSetting> features_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  // The copy keeps the quest alive; the popup pointer inside is borrowed.
  TavexQuestListItemModel model_;
  // True from a finished BindData until Dispose.
  bool bound_ = false;
};

}  // namespace metagame_screens
