/*
 * Both factories let an ObjectTreeReader build the tree in the engine's template scene, then wrap
 * its root in a Prefab that holds it by Ref, so the destructor and Root() look the object up again
 * at each use.
 */
#include "platform/engine/prefab.hpp"

#include <stdexcept>

#include "platform/core/json.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object_tree_reader.hpp"

namespace platform {

Prefab::Prefab(GameObject& root, std::string file) : root_(root), file_(std::move(file)) {}

Prefab::~Prefab() { Destroy(root_.Get()); }

std::shared_ptr<Prefab> Prefab::Parse(Engine& engine, std::string_view text, std::string file) {
  ObjectTreeReader reader(engine, file);
  return FromJson(engine, reader.Parse(text), std::move(file));
}

std::shared_ptr<Prefab> Prefab::FromJson(Engine& engine, const Json& json, std::string file) {
  ObjectTreeReader reader(engine, file);
  GameObject& root = reader.ReadPrefab(json, engine.Scenes().TemplateScene());
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<Prefab>(new Prefab(root, std::move(file)));
}

GameObject& Prefab::Root() const {
  GameObject* root = root_.Get();
  if (!root) throw std::logic_error("Prefab " + file_ + ": the engine that built it is gone");
  return *root;
}

}  // namespace platform
