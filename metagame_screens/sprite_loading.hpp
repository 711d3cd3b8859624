#pragma once

#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/image.hpp"

namespace metagame_screens {

// Loads the sprite at `key` (released automatically) and shows it in `image` once loaded; a key
// that fails to load leaves the image as it was (the asset service logs why).
platform::Task<> LoadSpriteInto(framework::IGameAssets& gameAssets, const std::string& key,
                                platform::Ref<platform::ui::Image> image);

}  // namespace metagame_screens
