/*
 * Loads a sprite in up to two attempts within one coroutine: the requested key, then the
 * placeholder. An exception in the first attempt only leads to the second, while one in the second
 * leaves through the task.
 */
#include "screenflow/helpers/load_image_helper.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

namespace screenflow {

LoadImageHelper::LoadImageHelper(std::shared_ptr<framework::IGameAssets> gameAssets,
                                 std::shared_ptr<framework::ILogService> logService,
                                 std::shared_ptr<framework::ObjectPoolManager> objectPoolManager)
    : gameAssets_(std::move(gameAssets)),
      logService_(std::move(logService)),
      objectPoolManager_(std::move(objectPoolManager)) {}

// The key is taken by value because the coroutine outlives the call, and a reference could dangle
// once it suspends.
platform::Task<std::shared_ptr<platform::ui::Sprite>> LoadImageHelper::LoadLocalSprite(
    std::string key) {
  const auto gameAssets = gameAssets_;  // the helper may go while the load runs
  std::shared_ptr<platform::ui::Sprite> sprite;
  try {
    platform::storage::AssetHandle loading =
        gameAssets->LoadAssetAsync<platform::ui::Sprite>(key, true, "");
    const platform::storage::AssetHandle handle = co_await loading;
    if (handle.Succeeded()) sprite = handle.Result<platform::ui::Sprite>();
  } catch (const std::exception&) {
    // The placeholder below stands in; the reason was already reported where it arose.
  }
  // Still null after an exception, a handle without success or a null result, so all three go on
  // to the placeholder.
  if (sprite) co_return sprite;
  platform::storage::AssetHandle loading =
      gameAssets->LoadAssetAsync<platform::ui::Sprite>("None_Texture", true, "");
  const platform::storage::AssetHandle handle = co_await loading;
  // Nothing is left to fall back on, so the failure is thrown to the awaiting caller.
  if (handle.Failed()) throw std::runtime_error(handle.Error());
  co_return handle.Succeeded() ? handle.Result<platform::ui::Sprite>() : nullptr;
}

}  // namespace screenflow
