#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "framework/log_service.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/ui/core/sprite.hpp"

namespace screenflow {

// Loads sprites by asset key, falling back to the placeholder "None_Texture".
class LoadImageHelper {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, framework::ILogService,
                                          framework::ObjectPoolManager>;

  LoadImageHelper(std::shared_ptr<framework::IGameAssets> gameAssets,
                  std::shared_ptr<framework::ILogService> logService,
                  std::shared_ptr<framework::ObjectPoolManager> objectPoolManager);

  // The sprite under `key`; when it cannot be had (unknown key, failed load, another kind of
  // asset) the "None_Texture" sprite, or none when that one is missing too. A failure of that
  // second load reaches the caller.
  platform::Task<std::shared_ptr<platform::ui::Sprite>> LoadLocalSprite(std::string key);

 private:
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<framework::ObjectPoolManager> objectPoolManager_;
};

}  // namespace screenflow
