#include "platform/ui/core/sprite_json.hpp"

#include "platform/engine/math_json.hpp"

namespace platform {

using SpriteJson = JsonAdapter<std::shared_ptr<const ui::Sprite>>;

Json SpriteJson::Write(const std::shared_ptr<const ui::Sprite>& sprite) {
  if (!sprite) return nullptr;
  return Json{{"name", sprite->name}, {"texture", sprite->texture}, {"size", ToJson(sprite->size)}};
}

void SpriteJson::Read(const Json& in, std::shared_ptr<const ui::Sprite>& sprite) {
  if (in.is_null()) {
    sprite.reset();
  } else if (in.is_string()) {
    const auto& key = in.get_ref<const std::string&>();
    sprite = std::make_shared<const ui::Sprite>(ui::Sprite{key, key, {}});
  } else if (in.is_object()) {
    ui::Sprite s;
    if (in.contains("name")) FromJsonInto(in["name"], s.name);
    if (in.contains("texture")) FromJsonInto(in["texture"], s.texture);
    if (in.contains("size")) FromJsonInto(in["size"], s.size);
    sprite = std::make_shared<const ui::Sprite>(std::move(s));
  } else {
    detail::ThrowJsonTypeMismatch("a sprite key or object", in);
  }
}

}  // namespace platform
