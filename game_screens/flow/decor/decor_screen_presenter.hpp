/*
 * Declares the presenter that connects the decor item blueprint, the asset loader and the ad
 * service to the decor view. OnViewReady wires the exit button, BindData fills the icons, and
 * ExitScreen leaves the screen; the two paths share only the injected services.
 */
#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/blueprints/data_decor_item_blueprint.hpp"
#include "game_screens/flow/decor/decor_screen_view.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/resources.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {

// The decor screen: every opening puts the icon of each "DataDecorItem" data line on its button,
// in the file's order, and then tells the buttons to take their state. Exit returns home.
class DecorScreenPresenter final : public metagame::TavexBaseScreenPresenter<DecorScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"DecorScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, game::DataDecorItemBlueprint,
                         framework::IGameAssets, screenflow::IScreenManager, NextGameStateHandler,
                         metagame::TavexAdServiceWrapper, platform::storage::Resources>;

  // Takes the services in the same order as Dependencies lists them, so a change to one list needs
  // the same change in the other. The first two go to the base class.
  DecorScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                       std::shared_ptr<framework::ILogService> logger,
                       std::shared_ptr<game::DataDecorItemBlueprint> decorItems,
                       std::shared_ptr<framework::IGameAssets> gameAssets,
                       std::shared_ptr<screenflow::IScreenManager> screenManager,
                       std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                       std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
                       std::shared_ptr<platform::storage::Resources> resources);

  // Ends only after the icons are set and the signal has been fired. A missing text asset throws
  // std::runtime_error before any icon changes.
  platform::Task<> BindData() override;

 protected:
  // Runs the base class's step first; a view without an exit button is accepted.
  void OnViewReady() override;

 private:
  // Loads one sprite at a time, so a slow one delays both the later icons and the signal.
  platform::Task<> LoadSpriteFromBlueprint();
  // Closing and navigation wait for the ad's callback.
  void ExitScreen();

  std::shared_ptr<game::DataDecorItemBlueprint> decorItems_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper_;
  // Reads the blueprint's raw text, needed for the order of its lines.
  std::shared_ptr<platform::storage::Resources> resources_;
};

}  // namespace game_screens::flow
