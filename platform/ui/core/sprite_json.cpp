/*
 * Converts sprites to and from JSON. Reading takes null, a key or an object; only a key goes
 * through the engine's references, while an object is built as it stands.
 */
#include "platform/ui/core/sprite_json.hpp"

#include <exception>

#include "platform/engine/engine.hpp"
#include "platform/engine/math_json.hpp"

namespace platform {
namespace {

std::shared_ptr<const ui::Sprite> SpriteOfKey(const std::string& key) {
  const Engine* engine = Engine::TryCurrent();
  if (!engine || !engine->References().Finds<ui::Sprite>()) {
    // Makes a new object on each call, so two reads of one key give sprites that differ by
    // pointer.
    return std::make_shared<const ui::Sprite>(ui::Sprite{key, key, {}});
  }
  std::shared_ptr<const ui::Sprite> sprite;
  try {
    sprite = engine->References().Find<ui::Sprite>(key);
  } catch (const std::exception& e) {
    // A sprite that fails to load and one that is not found (null, below) both reach the caller as
    // a JsonError naming the key.
    throw JsonError("", "the sprite '" + key + "' cannot be loaded: " + e.what());
  }
  if (!sprite) throw JsonError("", "no sprite '" + key + "' in the asset catalogue");
  return sprite;
}

}  // namespace

using SpriteJson = JsonAdapter<std::shared_ptr<const ui::Sprite>>;

Json SpriteJson::Write(const std::shared_ptr<const ui::Sprite>& sprite) {
  if (!sprite) return nullptr;
  // Writes the object form even for a sprite read from a key, so reading it back needs no
  // catalogue.
  return Json{{"name", sprite->name},
              {"texture", sprite->texture},
              {"size", ToJson(sprite->size)},
              {"pivot", ToJson(sprite->pivot)}};
}

void SpriteJson::Read(const Json& in, std::shared_ptr<const ui::Sprite>& sprite) {
  if (in.is_null()) {
    sprite.reset();
  } else if (in.is_string()) {
    sprite = SpriteOfKey(in.get_ref<const std::string&>());
  } else if (in.is_object()) {
    // Absent fields keep the defaults, such as a pivot of (0.5, 0.5). The target is assigned only
    // at the end, so a bad field leaves it unchanged.
    ui::Sprite s;
    if (in.contains("name")) FromJsonInto(in["name"], s.name);
    if (in.contains("texture")) FromJsonInto(in["texture"], s.texture);
    if (in.contains("size")) FromJsonInto(in["size"], s.size);
    if (in.contains("pivot")) FromJsonInto(in["pivot"], s.pivot);
    sprite = std::make_shared<const ui::Sprite>(std::move(s));
  } else {
    detail::ThrowJsonTypeMismatch("a sprite key or object", in);
  }
}

}  // namespace platform
