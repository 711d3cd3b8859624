#pragma once

#include <memory>
#include <string_view>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "metagame/services/tavex_store_rating_handler.hpp"
#include "metagame/settings/game_features_setting.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/signals/screen_show_signal.hpp"

namespace metagame {

// Opens the rate popup on a shown screen at most once a run: from the configured launch and
// seconds after start-up on, and never once the player has been sent to rate.
class TavexRateUsService final : public framework::IInitializable {
 public:
  // The popup, by its name among the listed presenter classes.
  static constexpr std::string_view RatePopupPresenter = "TavexRateGamePopupPresenter";

  using Dependencies =
      platform::di::Deps<framework::SignalBus, GameFeaturesSetting, TavexGameSessionDataController,
                         screenflow::IScreenManager, TavexStoreRatingHandler>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  TavexRateUsService(std::shared_ptr<framework::SignalBus> signalBus,
                     std::shared_ptr<GameFeaturesSetting> features,
                     std::shared_ptr<TavexGameSessionDataController> sessions,
                     std::shared_ptr<screenflow::IScreenManager> screenManager,
                     std::shared_ptr<TavexStoreRatingHandler> ratingHandler);

  void Initialize() override;

 private:
  void OnScreenShow(const screenflow::ScreenShowSignal& signal);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<GameFeaturesSetting> features_;
  std::shared_ptr<TavexGameSessionDataController> sessions_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<TavexStoreRatingHandler> ratingHandler_;
  bool isShownInCurrentSession = false;
};

}  // namespace metagame
