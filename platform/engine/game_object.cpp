/*
 * Hands activity changes and new components to the engine, and decides which objects lookups treat
 * as active.
 */
#include "platform/engine/game_object.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace platform {

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->UpdateActivity(*this);
}

void GameObject::AddComponentInternal(Component* component, const ComponentClass& cls) {
  engine_->AddComponent(*this, *component, cls);
}

bool GameObject::ActiveForLookup() const noexcept {
  if (scene_->IsLoaded()) return activeInHierarchy_;
  // Outside a loaded scene, the flags are read up to the root: one inactive ancestor hides the
  // object.
  for (const Transform* t = transform_; t; t = t->Parent()) {
    if (!t->GetGameObject().activeSelf_) return false;
  }
  return true;
}

}  // namespace platform
