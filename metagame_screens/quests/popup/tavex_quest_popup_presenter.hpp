#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame_screens/quests/popup/tavex_quest_popup_view.hpp"
#include "metagame_screens/quests/tavex_quest_manager.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// The player's quests of one tab at a time: the list (claimable first) and the tab's milestones
// in the chest strip; quests are claimed one by one or all at once.
class TavexQuestPopupPresenter : public metagame::TavexBasePopupPresenter<TavexQuestPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexQuestPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, TavexQuestManager>;

  TavexQuestPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<framework::ILogService> logger,
                           std::shared_ptr<TavexQuestManager> questManager);
  ~TavexQuestPopupPresenter() override { lifetime_.Cancel(); }

  // The first tab; std::logic_error without tabs.
  platform::Task<> BindData() override;
  void SetTag(std::string tag);
  // Every listed quest waiting for collection is claimed.
  void ClaimAll();
  void Refresh();
  // Refreshes once on the next frame, however many claims ask for it meanwhile: a claim that
  // completes at once must not rebind the list inside the Claim All delivery.
  void RequestRefresh();
  void Dispose() override;
  const std::string& CurrentTag() const { return currentTag; }

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<TavexQuestManager> questManager_;
  platform::Task<> RefreshNextFrame(platform::CancellationToken token);

  std::string currentTag;
  bool refreshPending_ = false;
  platform::CancellationTokenSource lifetime_;  // cancelled with the presenter
};

}  // namespace metagame_screens
