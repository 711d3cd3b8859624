#pragma once

#include <memory>
#include <utility>

#include "framework/assets/i_game_assets.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Holds the asset service for the library's screens; it offers no operations of its own.
class GameAssetUtil {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets>;

  explicit GameAssetUtil(std::shared_ptr<framework::IGameAssets> gameAssets)
      : gameAssets_(std::move(gameAssets)) {}

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
};

}  // namespace metagame
