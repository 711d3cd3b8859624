/*
 * Joins the level controller, the grid view and the screen manager behind one screen. The view's
 * controls are wired in OnViewReady and its data arrives through BindData, while the protected
 * members let a derived screen change where Home leads or reuse the same services.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "metagame_screens/home/tavex_level_select_screen_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace metagame_screens {

// Every level of the level table in a grid, scrolled to the player's current level; Home goes
// to the simple home.
class TavexLevelSelectScreenPresenter
    : public metagame::TavexBaseScreenPresenter<TavexLevelSelectScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"TavexLevelSelectScreenView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, screenflow::IScreenManager,
                         metagame::TavexInventoryDataController,
                         metagame::TavexLevelDataController>;

  TavexLevelSelectScreenPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                  std::shared_ptr<framework::ILogService> logger,
                                  std::shared_ptr<screenflow::IScreenManager> screenManager,
                                  std::shared_ptr<metagame::TavexInventoryDataController> inventory,
                                  std::shared_ptr<metagame::TavexLevelDataController> levels);

  // Completes once the grid is filled, not when the scroll ends. A view without a grid, or an
  // empty level list, ends it early without an error.
  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;
  // Registered as a listener through a member pointer, which still dispatches virtually, so an
  // override takes effect without attaching a listener again.
  virtual void OnClickHome();
  // Returns the vector by value, so BindData can move it into the grid; the level records
  // themselves are shared through their pointers.
  std::vector<std::shared_ptr<metagame::LevelData>> getLevelList() {
    return levels_->GetAllLevels();
  }

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<metagame::TavexLevelDataController> levels_;

 private:
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
};

}  // namespace metagame_screens
