#pragma once

#include <memory>
#include <string>

#include "game/data/bramblet_data_state_controller.hpp"
#include "game_screens/adoption/naming_bramblet_screen_view.hpp"
#include "metagame/presenters/tavex_base_screen_presenter.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/device/name_generator.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace game_screens::flow {
class GameStateMachine;
}

namespace game_screens::adoption {

// The pet's name: the input takes a person's name (its own validation) and starts with a random
// animal name; Done stores what it holds (the suggestion when it is blank) and plays the named
// pet's sequence.
class NamingBrambletScreenPresenter final
    : public metagame::TavexBaseScreenPresenter<NamingBrambletScreenView> {
 public:
  static constexpr screenflow::ScreenInfoAttribute kScreenInfo{"NamingBrambletScreenView"};

  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService, flow::GameStateMachine,
                         game::BrambletDataStateController, platform::device::INameGenerator>;

  NamingBrambletScreenPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<flow::GameStateMachine> gameStateMachine,
      std::shared_ptr<game::BrambletDataStateController> brambletDataStateController,
      std::shared_ptr<platform::device::INameGenerator> nameGenerator);

  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;

 private:
  void OnDone();

  std::shared_ptr<flow::GameStateMachine> gameStateMachine_;
  std::shared_ptr<game::BrambletDataStateController> brambletDataStateController_;
  std::shared_ptr<platform::device::INameGenerator> nameGenerator_;
  platform::CompositeDisposable listeners_;
  std::string suggestName;
};

}  // namespace game_screens::adoption
