/*
 * Declares the presenter that stands between the home view, the saved records and the rest of the
 * game's flow. The container supplies its collaborators through the constructor; OnViewReady then
 * wires the clicks, and BindData fills the view from the records. The exits divide in two: Play
 * goes straight to the state machine, whereas Shop and Decor pass through LeaveThroughTransition
 * and CoverThen with a callback that names their destination.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/assets/i_game_assets.hpp"
#include "game/blueprints/thumb_bram_blue_print.hpp"
#include "game/data/bramblet_data_state_controller.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/utilities/bramblet_age_converter.hpp"
#include "game_screens/home/home_screen_view.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/storage/player_prefs.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {
// Forward declarations are enough for the shared pointers held below; the source file includes the
// full types where it calls them.
class GameStateMachine;
class NextGameStateHandler;
}  // namespace game_screens::flow

namespace game_screens::transition {
class ITransitionManager;
}

namespace game_screens::home {

// The home between levels and running events: every opening shows the records as they are then
// (age, meters as stored, the thumbnail of the skin worn); Play continues the game's cycle, Shop
// and Decor lead, after an interstitial and the title transition, to their screens.
class HomeScreenPresenter final : public metagame::TavexBaseScreenPresenter<HomeScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"HomeScreenView"};
  // Player preferences key under which the worn skin's id is read; that id is looked up as a row
  // of the thumbnail blueprint.
  static constexpr std::string_view LastSkinKey = "LastSkin";
  // Id of the blueprint row used when the key is absent or its skin has no row.
  static constexpr std::string_view DefaultThumb = "default";

  using Dependencies = platform::di::Deps<
      framework::SignalBus, framework::ILogService, game::BrambletDataStateController,
      game::BrambletAgeConverter, flow::GameStateMachine, screenflow::IScreenManager,
      flow::NextGameStateHandler, metagame::TavexAdServiceWrapper, game::ThumbBramBluePrint,
      framework::IGameAssets, transition::ITransitionManager, game::GameDataStateController,
      platform::storage::IPlayerPrefs>;

  // The parameters follow Dependencies type for type and in the same order; change both together.
  HomeScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
      std::shared_ptr<game::BrambletAgeConverter> brambletAgeConverter,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<screenflow::IScreenManager> screenManager,
      std::shared_ptr<flow::NextGameStateHandler> nextGameStateHandler,
      std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
      std::shared_ptr<game::ThumbBramBluePrint> thumbBramBluePrint,
      std::shared_ptr<framework::IGameAssets> gameAssets,
      std::shared_ptr<transition::ITransitionManager> transitionManager,
      std::shared_ptr<game::GameDataStateController> gameDataStateController,
      std::shared_ptr<platform::storage::IPlayerPrefs> playerPrefs);

  // Completes at once, before the thumbnail has arrived. It only reads the records, so opening the
  // home again does not alter them.
  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;

 private:
  // Ends without touching the image if the handle is invalid, the load fails or the view has gone
  // by then.
  platform::Task<> LoadThumbnail();
  void OnClickPlayHandler();
  void OnClickShopHandler();
  void OnClickDecorHandler();
  // Closes the view and, after the interstitial at `placement` (shown or not), covers the scene
  // with the title transition; then `whenCovered` switches to the screen.
  void LeaveThroughTransition(std::string_view placement, std::function<void()> whenCovered);
  // Waits until the title transition has been shown before it runs the callback. Lifting the cover
  // again is left to that callback.
  platform::Task<> CoverThen(std::function<void()> whenCovered);

  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController_;
  std::shared_ptr<game::BrambletAgeConverter> brambletAgeConverter_;
  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<flow::NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper_;
  // Maps a skin id to the address of its image.
  std::shared_ptr<game::ThumbBramBluePrint> thumbBramBluePrint_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<transition::ITransitionManager> transitionManager_;
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  std::shared_ptr<platform::storage::IPlayerPrefs> playerPrefs_;
  // Groups the click subscriptions made in OnViewReady.
  platform::CompositeDisposable listeners_;
};

}  // namespace game_screens::home
