/*
 * Turns object paths into objects and back. The base to resolve against is a per-thread pointer to
 * the innermost ReferenceScope; each scope saves the one before it and restores it when it ends,
 * so scopes must end in reverse order of creation.
 */
#include "platform/engine/ref_json.hpp"

#include "platform/engine/scene.hpp"
#include "platform/engine/transform.hpp"

namespace platform::detail {
namespace {
thread_local const ReferenceScope* current = nullptr;
}

ReferenceScope::ReferenceScope(const GameObject& root) : root_(&root), previous_(current) {
  current = this;
}

ReferenceScope::ReferenceScope(const Scene& scene) : scene_(&scene), previous_(current) {
  current = this;
}

ReferenceScope::~ReferenceScope() { current = previous_; }

GameObject& ResolveReferencePath(const std::string& path) {
  if (!current) throw JsonError("", "an object reference outside a prefab or scene");
  const Transform* found = nullptr;
  if (current->root_) {
    const Transform& root = current->root_->GetTransform();
    found = path == "." ? &root : root.Find(path);
  } else {
    // For "Panel/Button" this gives "Panel" (5 characters) and the Find below gets "Button", from
    // position 6. Without a slash it is the whole path.
    const std::string_view first = std::string_view(path).substr(0, path.find('/'));
    for (const GameObject* top : current->scene_->GetRootGameObjects()) {
      if (top->Name() != first) continue;
      found = first.size() == path.size() ? &top->GetTransform()
                                          : top->GetTransform().Find(path.substr(first.size() + 1));
      // Later objects of the same name are not tried, even if this one lacks the rest of the path.
      break;
    }
  }
  if (!found) throw JsonError("", "no object at the path '" + path + "'");
  return found->GetGameObject();
}

std::string ReferencePathOf(const Object& target) {
  if (const auto* object = dynamic_cast<const GameObject*>(&target)) {
    return object->GetTransform().Path();
  }
  return dynamic_cast<const Component&>(target).GetTransform().Path();
}

}  // namespace platform::detail
