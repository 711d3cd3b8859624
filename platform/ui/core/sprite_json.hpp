#pragma once

#include <memory>

#include "platform/core/json.hpp"
#include "platform/ui/core/sprite.hpp"

// A sprite in prefab and scene files: its asset key as text (the sprite's name and texture, its
// size unknown until drawn), or an object {"name", "texture", "size": [w, h]}; null for none.
template <>
struct platform::JsonAdapter<std::shared_ptr<const platform::ui::Sprite>> {
  static Json Write(const std::shared_ptr<const ui::Sprite>& sprite);
  static void Read(const Json& in, std::shared_ptr<const ui::Sprite>& sprite);
};
