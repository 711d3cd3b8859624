/*
 * Starts loading and placing the cheat panel through the asset service as soon as it is
 * initialised, and keeps no handle to the result.
 */
#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// Places the cheat panel ("VantorCheatView") when its scope starts. No installer registers it.
class VantorCheatGenerate final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  explicit VantorCheatGenerate(std::shared_ptr<framework::IGameAssets> gameAssets)
      : gameAssets_(std::move(gameAssets)) {}

  // The task is let go, not awaited, so Initialize does not wait for the panel and callers must
  // not expect it to exist on return.
  void Initialize() override {
    gameAssets_
        ->InstantiateAsync("VantorCheatView", {0, 0, 0}, platform::Quaternion::Identity(), nullptr,
                           true)
        .Forget();
  }

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
};

}  // namespace metagame_screens
