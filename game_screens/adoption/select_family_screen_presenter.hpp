/*
 * Declares the presenter that records which of two families was picked and sends the game down the
 * matching path. The name generator serves only the labels, while the record and the state machine
 * are used by the click handlers.
 */
#pragma once

#include <memory>

#include "game/data/bramblet_data_state_controller.hpp"
#include "game_screens/adoption/select_family_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/device/name_generator.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {
// Only pointers to the machine are held here, so its full header is left to the source file.
class GameStateMachine;
}

namespace game_screens::adoption {

// The family choice: each opening shows two random first names; the left family goes straight
// to naming, the right one plays its own sequence first.
class SelectFamilyScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<SelectFamilyScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"SelectFamilyScreenView"};

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, flow::GameStateMachine,
                         game::BrambletDataStateController, platform::device::INameGenerator>;

  // The parameters follow the order of the types in Dependencies; change the two together.
  SelectFamilyScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
      std::shared_ptr<platform::device::INameGenerator> nameGenerator);

  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;

 private:
  void OnFamilyLeft();
  void OnFamilyRight();

  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController_;
  std::shared_ptr<platform::device::INameGenerator> nameGenerator_;
  // Keeps what AddListener() returns for both buttons, so the connections are held together as one
  // member of the presenter.
  platform::CompositeDisposable listeners_;
};

}  // namespace game_screens::adoption
