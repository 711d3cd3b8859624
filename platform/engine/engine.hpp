#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/component_list.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/scene_manager.hpp"

namespace platform {

// The engine instance: it owns every game object, runs the component callbacks on the frame loop
// and holds the scenes. Per frame it adds three systems to the loop: the update pass (pending
// scene activations, then Start of new components, then Update), the late-update pass
// (LateUpdate), and, in the last phase, the teardown of what was destroyed during the frame. The
// passes walk dense lists of the components that override Update or LateUpdate, so a frame costs
// nothing for the others and allocates nothing.
//
// Destruction is deferred: Destroy(object) queues the object, which lives on to the end of the
// frame (the last phase); then its subtree gets OnDisable and OnDestroy (which may still use the
// object, its children and its siblings), its components' cancellation tokens are cancelled,
// weak handles to it turn false and its memory is freed. So code that destroys an object from
// inside that object's own callbacks (a tween's update, a click) runs on safely, and a handle
// never reads false while the object's memory is still in use. A scene switch tears the old
// scene's objects down at once, before the new scene's objects wake up.
//
// Main thread only. One engine at a time is Current(); its loop must outlive it.
class Engine {
 public:
  explicit Engine(FrameLoop& loop = FrameLoop::Current());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent() noexcept;

  FrameLoop& Loop() const noexcept { return loop_; }
  SceneManager& Scenes() noexcept { return scenes_; }
  const SceneManager& Scenes() const noexcept { return scenes_; }

  // A new empty object under `parent`, or at the top level of the active scene.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

  // The first component that is a T on an object active in the hierarchy (or on any object, if
  // asked), searching the loaded scenes in load order, then the objects kept across loads; each
  // scene depth first in sibling order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // The application's lifecycle, reported by the application layer: delivered to every enabled
  // component on an active object.
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationFocus(bool focused);
  void NotifyApplicationQuit();

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend void Destroy(GameObject* object);
  friend void Destroy(Component* component);

  struct DestroyEntry {
    GameObject* object = nullptr;
    Component* component = nullptr;
  };

  // Lifecycle.
  void AddComponent(GameObject& object, Component& component, const ComponentClass& cls);
  void Wake(Component& c);
  void RefreshEnabled(Component& c);
  void Schedule(Component& c);
  void Unschedule(Component& c);
  void UpdateActivity(GameObject& object);
  void ActivateTree(GameObject& root);
  void DeactivateTree(GameObject& root);
  void NotifyChildrenChanged(GameObject& parent);
  template <class... Args>
  void Broadcast(void (Component::*callback)(Args...), Args... args);

  // Hierarchy.
  void Reparent(Transform& t, Transform* parent, bool worldPositionStays);
  void Detach(Transform& t);
  void Attach(Transform& t, Transform* parent, Scene* scene);
  static void SetSceneOfTree(GameObject& root, Scene* scene);

  // Destruction.
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void Enqueue(DestroyEntry entry, int& slot);
  void Dequeue(int& slot) noexcept;
  void TearDown(GameObject& root);
  void TearDown(Component& component);
  void Free(GameObject& object);
  void Free(Component& component);

  // Frame passes.
  void RunUpdate();
  void RunLateUpdate();
  void RunEndOfFrame();
  void RunStarts();

  // Reusable vectors for nested walks, so steady-state activation does not allocate.
  std::vector<Component*>& BorrowScratch();
  void ReturnScratch();

  FrameLoop& loop_;
  Engine* previous_ = nullptr;
  SceneManager scenes_;
  detail::ComponentList<&Component::startSlot_> starts_;
  detail::ComponentList<&Component::updateSlot_> updates_;
  detail::ComponentList<&Component::lateUpdateSlot_> lateUpdates_;
  std::vector<DestroyEntry> destroyQueue_;
  std::deque<std::vector<Component*>> scratch_;  // stable addresses while nested
  std::size_t scratchDepth_ = 0;
  FrameLoop::SystemId updateSystem_ = 0;
  FrameLoop::SystemId lateUpdateSystem_ = 0;
  FrameLoop::SystemId endOfFrameSystem_ = 0;
  bool shuttingDown_ = false;
};

// Destroys an object with its children and components at the end of the frame (null: nothing).
void Destroy(GameObject* object);
// Removes one component; the transform cannot be removed (std::invalid_argument).
void Destroy(Component* component);

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  scenes_.ForEachSearchedScene([&](const Scene& scene) {
    for (Transform* root : scene.roots_) {
      const GameObject& o = root->GetGameObject();
      if (!includeInactive && !o.ActiveInHierarchy()) continue;
      if (o.VisitTree([&](const GameObject& x) { return (found = x.GetComponent<T>()) != nullptr; },
                      includeInactive)) {
        return true;
      }
    }
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  scenes_.ForEachSearchedScene([&](const Scene& scene) {
    for (Transform* root : scene.roots_) {
      const GameObject& o = root->GetGameObject();
      if (!includeInactive && !o.ActiveInHierarchy()) continue;
      o.VisitTree(
          [&](const GameObject& x) {
            x.GetComponents(out);
            return false;
          },
          includeInactive);
    }
    return false;
  });
  return out;
}

}  // namespace platform
