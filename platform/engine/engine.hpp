#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/core/runtime.hpp"
#include "platform/engine/asset_references.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/component_list.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/scene_manager.hpp"

namespace platform {

enum class TransformKind { Plain, Rect };

// Sees each component of a new copy before the copy wakes up (the injection step of the
// dependency-injection layer).
using ComponentHook = std::function<void(Component&)>;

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
// Main thread only. One engine per runtime, attached to it; the runtime's loop must outlive it.
class Engine {
 public:
  explicit Engine(Runtime& runtime);
  // The engine of the loop's runtime.
  explicit Engine(FrameLoop& loop);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of Runtime::Current() (a facade; throws std::logic_error when there is none).
  static Engine& Current();
  static Engine* TryCurrent() noexcept;

  Runtime& GetRuntime() const noexcept { return runtime_; }
  FrameLoop& Loop() const noexcept { return loop_; }
  SceneManager& Scenes() noexcept { return scenes_; }
  const SceneManager& Scenes() const noexcept { return scenes_; }
  // The classes prefab and scene files can name.
  ComponentRegistry& Components() noexcept { return components_; }
  const ComponentRegistry& Components() const noexcept { return components_; }
  // How the fields of prefab and scene files find the assets they name by key.
  AssetReferences& References() noexcept { return references_; }
  const AssetReferences& References() const noexcept { return references_; }

  // A new empty object under `parent`, or at the top level of the active scene; its transform is
  // a RectTransform when asked.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr,
                               TransformKind kind = TransformKind::Plain);
  // A new empty top-level object in `scene` (asleep while the scene is not loaded).
  GameObject& CreateGameObject(std::string name, Scene& scene,
                               TransformKind kind = TransformKind::Plain);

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

  // The game objects alive now, in every scene, kept or not: created or copied and not yet freed
  // (an object destroyed during a frame counts until the end of that frame).
  std::size_t LiveObjectCount() const noexcept { return liveObjects_; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class RectTransform;
  friend class SceneManager;
  friend class ObjectTreeReader;
  friend void Destroy(GameObject* object);
  friend void Destroy(Component* component);
  friend GameObject& Instantiate(const GameObject&, Transform*, bool, const ComponentHook&);
  friend GameObject& Instantiate(const GameObject&, Vector3, Quaternion, Transform*,
                                 const ComponentHook&);

  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
  };
  struct DestroyEntry {
    GameObject* object = nullptr;
    Component* component = nullptr;
  };

  GameObject& Create(std::string name, Transform* parent, Scene& scene, TransformKind kind);

  // Lifecycle.
  void AddComponent(GameObject& object, Component& component, const ComponentClass& cls);
  void Wake(Component& c);
  void RefreshEnabled(Component& c);
  void Schedule(Component& c);
  void Unschedule(Component& c);
  void UpdateActivity(GameObject& object);
  void ActivateTree(GameObject& root);
  void ActivateTrees(std::span<Transform* const> roots);
  void DeactivateTree(GameObject& root);
  // Delivers a notification callback to the object's enabled components.
  void Notify(GameObject& object, void (Component::*callback)());
  template <class... Args>
  void Broadcast(void (Component::*callback)(Args...), Args... args);

  // Cloning: a copy of `original`'s tree, placed under `parent` (or at the top level of the
  // active scene) with `world` placement when given; `beforeAwake` sees each new component
  // before the copy wakes up.
  GameObject& Clone(const GameObject& original, Transform* parent, const WorldPose* world,
                    const ComponentHook& beforeAwake);
  GameObject& CloneTree(const GameObject& original, Transform* parent, Scene& scene);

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

  Runtime& runtime_;
  FrameLoop& loop_;
  ComponentRegistry components_;
  AssetReferences references_;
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
  std::size_t liveObjects_ = 0;
  bool shuttingDown_ = false;
};

// Copies `original` (a prefab's template root, or any object) with its subtree, components and
// their serialized fields; references inside the copied tree point at the copies, references
// outside it are kept. Under `parent` the copy keeps the original's local placement, or its world
// placement when `instantiateInWorldSpace`; without a parent it goes to the top level of the
// active scene at the original's world placement. The copy keeps the original's names and
// active flags, and wakes up (Awake, OnEnable) before this returns when it lands active;
// `beforeAwake` runs first for every component of the copy, in hierarchy order, and if it
// throws, the copy is discarded without callbacks and the error propagates.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool instantiateInWorldSpace = false,
                        const ComponentHook& beforeAwake = nullptr);
// The same at a world position and rotation (under `parent` if given).
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr, const ComponentHook& beforeAwake = nullptr);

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
