/*
 * Loads a sprite without blocking and hands it to an image.
 */
#include "metagame_screens/sprite_loading.hpp"

#include <memory>
#include <utility>

#include "platform/ui/core/sprite.hpp"

namespace metagame_screens {

platform::Task<> LoadSpriteInto(framework::IGameAssets& gameAssets, const std::string& key,
                                platform::Ref<platform::ui::Image> image) {
  platform::storage::AssetHandle loading =
      gameAssets.LoadAssetAsync<platform::ui::Sprite>(key, true, "");
  const platform::storage::AssetHandle loaded = co_await loading;
  // The image is tested after the wait, not before, because it may have been destroyed while the
  // sprite was loading.
  if (!loaded.Succeeded() || !image) co_return;
  image->SetSprite(loaded.Result<platform::ui::Sprite>());
}

}  // namespace metagame_screens
