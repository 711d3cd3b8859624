#pragma once

namespace game {

// The decor screen has loaded its pictures.
struct GetImageSpriteDecorDone {};

}  // namespace game
