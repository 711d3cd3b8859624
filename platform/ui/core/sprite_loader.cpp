/*
 * Registers a loader that builds a Sprite from a catalogue entry's described fields, failing the
 * load by exception when the size is unusable.
 */
#include "platform/ui/core/sprite_loader.hpp"

#include <stdexcept>

#include "platform/engine/math_json.hpp"
#include "platform/storage/catalogue_assets.hpp"
#include "platform/ui/core/sprite.hpp"

namespace platform::ui {
namespace {

// Zero is accepted; a missing, non-numeric or negative value throws. The message names both
// fields, whichever one is wrong.
float Pixels(const Json& fields, const char* name) {
  auto value = fields.find(name);
  if (value == fields.end() || !value->is_number() || value->get<double>() < 0) {
    throw std::runtime_error("a sprite needs a \"width\" and a \"height\" of 0 pixels or more");
  }
  return value->get<float>();
}

}  // namespace

void RegisterSpriteLoader(storage::AssetLoaderRegistry& loaders) {
  loaders.Register<Sprite>("sprite", [](const storage::CatalogueEntry& entry) {
    const Json fields = storage::DescribeAsset(entry).Fields;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.Key;
    // A ".json" file describes the sprite and is not a picture, so the texture stays empty.
    if (entry.File && entry.File->extension() != ".json") sprite->texture = entry.File->string();
    sprite->size = {Pixels(fields, "width"), Pixels(fields, "height")};
    if (auto pivot = fields.find("pivot"); pivot != fields.end()) {
      detail::Within(std::string_view("pivot"), [&] { FromJsonInto(*pivot, sprite->pivot); });
    }
    return sprite;
  });
}

}  // namespace platform::ui
