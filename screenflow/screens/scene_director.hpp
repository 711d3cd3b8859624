#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/deps.hpp"

namespace screenflow {

// Holds the name of the current scene: empty until the start-up loading sequence sets it to the
// scene it is about to load. Screen ids and click events take the scene name from it.
class SceneDirector {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::IGameAssets>;

  SceneDirector(std::shared_ptr<framework::SignalBus> signalBus,
                std::shared_ptr<framework::IGameAssets> gameAssets);

  // The name kept by Runtime::Current() (each game its own); assign through the reference.
  // Main thread only.
  static std::string& CurrentSceneName();

 private:
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
};

}  // namespace screenflow
