#include "platform/engine/game_object.hpp"

#include <stdexcept>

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

Component& GameObject::AddComponent(const ComponentClass& cls) {
  if (!cls.create) {
    throw std::invalid_argument("AddComponent: " + std::string(cls.name) + " cannot be added to '" +
                                name_ + "'");
  }
  Component* component = cls.create();
  AddComponentInternal(component, cls);
  return *component;
}

bool GameObject::ActiveForLookup() const noexcept {
  if (scene_->IsLoaded()) return activeInHierarchy_;
  for (const Transform* t = transform_; t; t = t->Parent()) {
    if (!t->GetGameObject().activeSelf_) return false;
  }
  return true;
}

}  // namespace platform
