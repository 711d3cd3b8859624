#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "game/blueprints/gift_data_blue_print.hpp"
#include "game_screens/flow/decor/decor_manager.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/running/reveal_fact_popup_view.hpp"
#include "game_screens/running/reveal_gift_model.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/player_prefs.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace game_screens::running {

// A gift checkpoint: the teaser with its picture (Close held back 3 s), then, after a rewarded
// ad, the gift's picture and title, and the gift granted and saved at once: "reveal_1" to
// "reveal_3" unlock a decor object, any other gift a skin the pet then wears. Either Close
// closes every screen, cleans the checkpoints off the track and resumes the run.
class RevealFactPopupPresenter final
    : public metagame::TavexBasePopupPresenter<RevealFactPopupView, RevealGiftModel> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"RevealFactPopupView", true, true,
                                                              false};
  static constexpr const char* RevealPlacement = "BtnClaimReward";
  static constexpr int CloseDelayMs = 3000;

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         flow::RunningBrambletMapManager, flow::GameStateMachine,
                         metagame::TavexAdServiceWrapper, game::GiftDataBluePrint,
                         framework::IGameAssets, flow::DecorManager,
                         platform::storage::IPlayerPrefs>;

  RevealFactPopupPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<screenflow::IScreenManager> screenManager,
      std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
      std::shared_ptr<game::GiftDataBluePrint> giftData,
      std::shared_ptr<framework::IGameAssets> gameAssets,
      std::shared_ptr<flow::DecorManager> decorManager,
      std::shared_ptr<platform::storage::IPlayerPrefs> prefs);

  platform::Task<> BindData(std::shared_ptr<RevealGiftModel> model) override;

  // Whether the gift unlocks a decor object (else a skin).
  static bool IsDecorGift(const std::string& giftId);
  void OpenPopup(bool flag);
  void SetActiveContent(bool flag);

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> BindView(std::string giftId);
  platform::Task<> DelayButton(platform::ui::Button& button, int milliseconds);
  void OnReveal();
  platform::Task<> OnGiftCanvasOpen();
  void GrantGift(const std::string& imageAddress);
  // The sprite at `address` on `image` once loaded.
  platform::Task<> ShowSprite(std::string address, platform::Ref<platform::ui::Image> image);
  void BackToRunning();

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<flow::RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::shared_ptr<game::GiftDataBluePrint> giftData_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<flow::DecorManager> decorManager_;
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;

  std::string giftId_;
};

}  // namespace game_screens::running
