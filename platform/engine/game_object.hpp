#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/transform.hpp"

namespace platform {

class Engine;
class Scene;
class Transform;

// An object in a scene: a name, an active flag, a transform (its place in the hierarchy) and the
// components on it. Made by Engine::CreateGameObject or Instantiate, removed by Destroy.
class GameObject final : public Object {
 public:
  const std::string& Name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const noexcept { return activeSelf_; }
  // Active itself, under active parents, in a loaded scene.
  bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() const noexcept { return *transform_; }
  // The scene the object belongs to (that of its root). A prefab's template objects belong to a
  // scene that is never loaded.
  Scene& GetScene() const noexcept { return *scene_; }
  Engine& GetEngine() const noexcept { return *engine_; }

  // Adds a component of class T; on an active object it wakes up (Awake, OnEnable) at once.
  template <class T>
  T& AddComponent();

  // The components in the order they were added; the transform is the first.
  std::span<Component* const> Components() const noexcept { return components_; }

  // The first component that is a T (a class or an interface), or null.
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth first from this object (itself first), skipping inactive objects unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parent, and so on up; skips inactive objects unless asked.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;

  GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
  friend class SceneManager;
  ~GameObject() override = default;

  void AddComponentInternal(Component* component, const ComponentClass& cls);

  // Active in the hierarchy; outside a loaded scene (a prefab's template objects), active itself
  // under active parents, so lookups on a template see what a copy of it would.
  bool ActiveForLookup() const noexcept;
  template <class Visit>
  bool VisitTree(const Visit& visit, bool includeInactive) const;

  Engine* engine_;
  Scene* scene_ = nullptr;
  std::string name_;
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;  // owned
  int destroySlot_ = -1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool tornDown_ = false;
};

template <class T>
T& GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must be a Component");
  static_assert(!std::is_base_of_v<Transform, T>, "AddComponent: an object has one transform");
  auto owned = std::unique_ptr<T>(new T());
  T& component = *owned;
  AddComponentInternal(owned.release(), ClassOf<T>());
  return component;
}

template <class T>
T* GameObject::GetComponent() const {
  for (Component* c : components_) {
    if (T* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (Component* c : components_) {
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

// Pre-order walk of the subtree; `visit` returns true to stop. The caller checked this object's
// own activity; below it an inactive object hides its subtree.
template <class Visit>
bool GameObject::VisitTree(const Visit& visit, bool includeInactive) const {
  if (visit(*this)) return true;
  for (Transform* child : transform_->Children()) {
    const GameObject& o = child->GetGameObject();
    if (!includeInactive && !o.activeSelf_) continue;
    if (o.VisitTree(visit, includeInactive)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  if (!includeInactive && !ActiveForLookup()) return nullptr;
  VisitTree([&](const GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; },
            includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveForLookup()) return out;
  VisitTree(
      [&](const GameObject& o) {
        o.GetComponents(out);
        return false;
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    const GameObject& o = t->GetGameObject();
    if (!includeInactive && !o.ActiveForLookup()) continue;
    if (T* found = o.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
