#pragma once

#include <memory>

#include "platform/core/json.hpp"
#include "platform/ui/core/sprite.hpp"

// A sprite in prefab and scene files: its asset key as text, or an object
// {"name", "texture", "size": [w, h], "pivot": [x, y]}; null for none. While the current engine
// finds sprites by key (the app points it at the keyed catalogue), a key gives the catalogue's
// sprite and a key it does not hold is an error; otherwise the key is the sprite's name and
// texture, its size unknown until drawn.
template <>
struct platform::JsonAdapter<std::shared_ptr<const platform::ui::Sprite>> {
  static Json Write(const std::shared_ptr<const ui::Sprite>& sprite);
  static void Read(const Json& in, std::shared_ptr<const ui::Sprite>& sprite);
};
