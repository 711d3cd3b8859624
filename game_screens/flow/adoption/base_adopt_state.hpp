/*
 * Gives the outdoor adoption states a common Enter() that logs the state's name and then asks the
 * shared manager to play. The manager picks the sequence from the machine's current state, so this
 * class passes it nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "game_screens/flow/adoption/adopt_bramblet_manager.hpp"
#include "game_screens/flow/adoption/adopt_cut_scene_type.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// A state of the adoption's outdoor part: it plays its own sequence of the outdoor scene.
template <class Derived>
class BaseAdoptState : public metagame::NamedState<Derived>, public GameStateBase {
 public:
  using Dependencies =
      platform::di::Deps<screenflow::IScreenManager, framework::ILogService, AdoptBrambletManager>;

  BaseAdoptState(std::shared_ptr<screenflow::IScreenManager> screenManager,
                 std::shared_ptr<framework::ILogService> logService,
                 std::shared_ptr<flow::AdoptBrambletManager> adoptBrambletManager)
      : screenManager(std::move(screenManager)),
        logService(std::move(logService)),
        adoptBrambletManager(std::move(adoptBrambletManager)) {}

  // The method has the same name as the enum. The return type is qualified to reach the enum, and
  // in the body the lookup before "::" ignores functions, so the enumerator is still found.
  flow::AdoptCutSceneType AdoptCutSceneType() const { return AdoptCutSceneType::Outdoor; }

  void Enter() override {
    std::string line = "xqrLog: Enter adopt state: ";
    // The base class depends on the template parameter, so the call needs "this->" for the name to
    // be found.
    line.append(this->StateClassName());
    logService->LogWithColor(line);
    adoptBrambletManager->PlayOutDoorCutScene();
  }
  void Exit() override {}

 protected:
  std::shared_ptr<screenflow::IScreenManager> screenManager;
  std::shared_ptr<framework::ILogService> logService;
  std::shared_ptr<flow::AdoptBrambletManager> adoptBrambletManager;
};

}  // namespace game_screens::flow
