#pragma once

#include <memory>
#include <optional>

#include "game/data/bramblet_data_state_controller.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/data/level_result.hpp"
#include "game/level/level_helper.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/level_complete/level_complete_screen_view.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/core/composite_disposable.hpp"
#include "screenflow/presenters/base_screen_presenter.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {
class GameStateMachine;
}

namespace game_screens::level_complete {

// The end of every cutscene level: the outcome moves its meter, the pendulum swings over the
// reward segments, and Claim (rewarded ad, the segment's coins), Close (50 coins, an
// interstitial) or Replay (rewarded ad, then 50 coins and the level again) leave it. Coins are
// paid once per completed level, however often the buttons are pressed or the screen opens; a
// press is ignored while an earlier one is on its way.
class LevelCompleteScreenPresenter final
    : public screenflow::BaseScreenPresenter<LevelCompleteScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"LevelCompleteScreenView"};
  // The payout outside every segment.
  static constexpr int Reward = 100;
  static constexpr int CloseReward = 50;
  static constexpr float MeterStep = 0.15f;

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         transition::ITransitionManager, game::LevelHelper,
                         game::GameDataStateController, metagame::TavexLevelDataController,
                         game::BrambletDataStateController, flow::NextGameStateHandler,
                         metagame::TavexAdServiceWrapper, metagame::TavexInventoryDataController,
                         flow::GameStateMachine, game::LevelResult>;

  LevelCompleteScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<transition::ITransitionManager> transitionManager,
      std::shared_ptr<game::LevelHelper> levelHelper,
      std::shared_ptr<game::GameDataStateController> gameDataStateController,
      std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
      std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
      std::shared_ptr<flow::NextGameStateHandler> nextGameStateHandler,
      std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
      std::shared_ptr<metagame::TavexInventoryDataController> inventoryDataController,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<game::LevelResult> levelResult);

  platform::Task<> BindData() override;

  // The coins of a segment (200, 300, 500, 300, 200; Reward outside) and its multiplier.
  static int RewardOf(int segment);
  static int LevelToMultiplier(int segment);
  void OnValueChange(int segment);

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> Bind();
  platform::Task<> HoldCloseButton();
  void OnClaimRewardHandler();
  platform::Task<> OnClaimRewardSuccess();
  void OnCloseViewHandler();
  platform::Task<> CloseAndLeave();
  void OnReplayLevelHandler();
  platform::Task<> ReplayLevel();
  // The completed level's payout; nothing when it has been paid already.
  platform::Task<> Pay(int coins);
  platform::Task<> GoToRunning();

  std::shared_ptr<transition::ITransitionManager> transitionManager_;
  std::shared_ptr<game::LevelHelper> levelHelper_;
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  std::shared_ptr<metagame::TavexLevelDataController> levelDataController_;
  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController_;
  std::shared_ptr<flow::NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventoryDataController_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<game::LevelResult> levelResult_;
  platform::CompositeDisposable listeners_;
  // A press under way (an ad asked for, or the screen on its way out).
  bool busy_ = false;
  // The level counter value whose coins were paid.
  std::optional<int> paidLevel_;
};

}  // namespace game_screens::level_complete
