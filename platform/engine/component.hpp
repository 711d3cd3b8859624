#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/cancellation.hpp"
#include "platform/engine/component_class.hpp"
#include "platform/engine/object.hpp"

namespace platform {

class GameObject;
class Transform;
class Runtime;

// A piece of behaviour or data on a game object. The engine calls the virtual callbacks below in
// this order over a component's life:
//   Awake       once, when its object is first active in the hierarchy (even if disabled);
//   OnEnable    each time it becomes enabled and its object active in the hierarchy;
//   Start       once, before its first Update (at the start of the next update pass);
//   Update      every frame while enabled and active (update phase);
//   LateUpdate  every frame while enabled and active (late-update phase);
//   OnDisable   each time it stops being enabled and active (also before destruction);
//   OnDestroy   once, when it is torn down at the end of the frame it was destroyed in (only
//               if it had woken up);
// and, while enabled and active, OnApplicationPause, OnApplicationFocus, OnApplicationQuit,
// OnRectTransformDimensionsChange and OnTransformChildrenChanged. An exception escaping a
// callback is written to the console; the engine carries on with the next component.
//
// The callbacks are public so the engine can tell at compile time which per-frame ones a class
// overrides; they are meant to be called by the engine only. A class is default constructible;
// it is created by GameObject::AddComponent or from a prefab, never on its own.
class Component : public Object {
 public:
  GameObject& GetGameObject() const noexcept { return *gameObject_; }
  Transform& GetTransform() const noexcept;
  // The runtime of the component's engine: where it finds the services of its own game.
  Runtime& GetRuntime() const noexcept;
  // The object's name.
  const std::string& Name() const noexcept;

  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy, and woken up.
  bool IsActiveAndEnabled() const noexcept { return enableDelivered_; }

  // Cancelled when the component is destroyed: every wait a component's coroutine makes takes
  // it, so no coroutine resumes into a destroyed component.
  CancellationToken GetCancellationTokenOnDestroy();

  const ComponentClass& Class() const noexcept { return *class_; }

  // Lookups on the component's object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformChildrenChanged() {}

 protected:
  Component() = default;
  ~Component() override = default;

 private:
  friend class Engine;
  friend class GameObject;
  friend Component* detail::CloneOf(const Component& original) noexcept;

  GameObject* gameObject_ = nullptr;
  Component* cloneOf_ = nullptr;  // its copy, while a clone is being made
  const ComponentClass* class_ = nullptr;
  std::unique_ptr<CancellationTokenSource> destroyed_;
  // Positions in the engine's lists (-1 when absent).
  int startSlot_ = -1;
  int updateSlot_ = -1;
  int lateUpdateSlot_ = -1;
  int destroySlot_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool tornDown_ = false;
};

}  // namespace platform

// The lookups above are defined with GameObject (included by transform.hpp).
#include "platform/engine/transform.hpp"
