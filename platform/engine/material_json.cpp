/*
 * Converts a material to and from its key in JSON. Reading asks the current engine's reference
 * lookup for the key, or builds a plain material when no such lookup exists.
 */
#include "platform/engine/material_json.hpp"

#include <exception>
#include <string>

#include "platform/engine/engine.hpp"

namespace platform {
namespace {

std::shared_ptr<const Material> MaterialOfKey(const std::string& key) {
  const Engine* engine = Engine::TryCurrent();
  if (!engine || !engine->References().Finds<Material>()) {
    return std::make_shared<const Material>(Material{key});
  }
  std::shared_ptr<const Material> material;
  try {
    // A failed lookup is rethrown as JsonError, the type that field readers catch to report the
    // place in the file. A lookup that returns null is an error too.
    material = engine->References().Find<Material>(key);
  } catch (const std::exception& e) {
    throw JsonError("", "the material '" + key + "' cannot be loaded: " + e.what());
  }
  if (!material) throw JsonError("", "no material '" + key + "' in the asset catalogue");
  return material;
}

}  // namespace

using MaterialJson = JsonAdapter<std::shared_ptr<const Material>>;

Json MaterialJson::Write(const std::shared_ptr<const Material>& material) {
  if (!material) return nullptr;
  return material->Name;
}

void MaterialJson::Read(const Json& in, std::shared_ptr<const Material>& material) {
  if (in.is_null()) {
    material.reset();
  } else if (in.is_string()) {
    material = MaterialOfKey(in.get_ref<const std::string&>());
  } else {
    detail::ThrowJsonTypeMismatch("a material key", in);
  }
}

}  // namespace platform
