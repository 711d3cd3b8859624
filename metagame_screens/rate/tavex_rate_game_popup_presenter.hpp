#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame/services/tavex_store_rating_handler.hpp"
#include "metagame_screens/rate/tavex_rate_game_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// Rate the game: the player picks stars; Yes with every star launches the store's review flow,
// and Yes or Later closes the popup.
class TavexRateGamePopupPresenter
    : public metagame::TavexBasePopupPresenter<TavexRateGamePopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexRateGamePopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/true,
                                                              /*isOverlay=*/false};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         metagame::TavexStoreRatingHandler>;

  TavexRateGamePopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                              std::shared_ptr<framework::ILogService> logger,
                              std::shared_ptr<screenflow::IScreenManager> screenManager,
                              std::shared_ptr<metagame::TavexStoreRatingHandler> ratingHandler);

  // No star chosen, none shown.
  platform::Task<> BindData() override;
  int LastStarCount() const noexcept { return lastStarCount; }
  // Stars 1 to `count` grow in, the others shrink away.
  void OnClickStar(int count);

 protected:
  void OnViewReady() override;
  virtual void OnClickLater();
  virtual void OnClickYes();

 private:
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexStoreRatingHandler> ratingHandler_;
  int lastStarCount = 0;
};

}  // namespace metagame_screens
