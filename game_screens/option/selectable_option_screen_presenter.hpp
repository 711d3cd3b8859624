/*
 * Declares the presenter that turns the current phase's branches into option cells. BindData reads
 * the level and phase from the injected services and fills the presenter list; a taken option
 * comes back through OnSelectOptionHandler, and Dispose empties the list.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/di/i_dependency_container.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/option/selectable_option_presenter.hpp"
#include "game_screens/option/selectable_option_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::option {

// The choice of a cutscene level: one cell per branch of the current phase, in the phase's
// order, each knowing its rank among the branches of its kind.
class SelectableOptionScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<SelectableOptionScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"SelectableOptionScreenView"};

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         framework::IDependencyContainer, flow::LevelManager,
                         game::GameDataStateController, metagame::TavexAdServiceWrapper>;

  SelectableOptionScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<framework::IDependencyContainer> container,
      std::shared_ptr<flow::LevelManager> levelManager,
      std::shared_ptr<game::GameDataStateController> gameDataStateController,
      std::shared_ptr<metagame::TavexAdServiceWrapper> adService);

  // More branches than cells throws std::out_of_range.
  platform::Task<> BindData() override;
  void Dispose() override;
  // Each cell gets this as its OnSelectOption and calls it before changing the game state.
  void OnSelectOptionHandler() { CloseView(); }

  // Holds presenters for the filled cells only, in display order. BindData replaces the contents
  // and Dispose clears them, so copy an entry to keep it longer.
  const std::vector<std::shared_ptr<SelectableOptionPresenter>>& Options() const {
    return selectableOptionPresenterList;
  }

 private:
  // Creates the presenter of each cell with its own dependencies.
  std::shared_ptr<framework::IDependencyContainer> container_;
  // Supplies the current cutscene level; with none, the screen shows no options.
  std::shared_ptr<flow::LevelManager> levelManager_;
  // Supplies the current phase, the key into the level's cutscene list.
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adService_;
  std::vector<std::shared_ptr<SelectableOptionPresenter>> selectableOptionPresenterList;
};

}  // namespace game_screens::option
