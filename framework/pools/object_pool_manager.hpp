#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/assets/i_game_assets.hpp"
#include "framework/pools/object_pool.hpp"
#include "platform/core/math.hpp"
#include "platform/core/runtime_instance.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/scope.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"

namespace framework {

// Owns every object pool: finds the pool of a template, of a copy it handed out, or of an address
// name whose template it loaded through the asset service. New copies are injected from the
// manager's scope (its marked components, before they wake). Templates are held by identity, so
// one destroyed meanwhile can still be cleaned up. Made as a shared object (the container's
// single instance). Main thread only.
class ObjectPoolManager : public std::enable_shared_from_this<ObjectPoolManager> {
 public:
  using Dependencies = platform::di::Deps<IGameAssets, platform::di::Scope>;

  explicit ObjectPoolManager(std::shared_ptr<IGameAssets> gameAssets,
                             std::weak_ptr<platform::di::Scope> container = {});
  ~ObjectPoolManager();
  ObjectPoolManager(const ObjectPoolManager&) = delete;
  ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

  // The manager its runtime built last (while it lives), for ObjectPoolExtensions and scene
  // components.
  static ObjectPoolManager* Instance() noexcept {
    return platform::RuntimeInstance<ObjectPoolManager>::Current();
  }

  // The template's pool, made with `initialPoolSize` switched-off copies under a new object
  // "[Pool] " + the template's name, placed under `root` (else the default root, a top-level
  // object "ObjectPoolManager" of the active scene made on first need). A template that has a
  // pool gets it back as it is. No template: null.
  ObjectPool* CreatePool(const platform::Ref<platform::GameObject>& prefab, int initialPoolSize,
                         platform::Transform* root);
  // The same for the template at an address name, loaded through the asset service; fails with
  // the load's error.
  platform::Task<platform::Ref<ObjectPool>> CreatePool(std::string name, int initialPoolSize,
                                                       platform::Transform* root);

  // A copy from the template's pool (made with one copy when there is none), at `position` and
  // `rotation` in world space, under `parent` (else the pool's object). No template: null.
  platform::GameObject* Spawn(const platform::Ref<platform::GameObject>& prefab,
                              platform::Transform* parent, platform::Vector3 position,
                              platform::Quaternion rotation);
  platform::Task<platform::Ref<platform::GameObject>> Spawn(std::string name,
                                                            platform::Transform* parent,
                                                            platform::Vector3 position,
                                                            platform::Quaternion rotation);
  // At the zero position, with no rotation and no parent.
  platform::Task<platform::Ref<platform::GameObject>> Spawn(std::string name);
  // The component T of a copy of the template at `name`.
  template <class T>
  requires std::is_base_of_v<platform::Component, T> platform::Task<platform::Ref<T>> Spawn(
      std::string name);
  // The component T of a copy of the template `prefab` is on, at the zero position.
  template <class T>
  requires std::is_base_of_v<platform::Component, T> T* Spawn(T* prefab,
                                                              platform::Transform* parent);

  // Gives a copy back to its pool (then moves it under `parent` when given, keeping its world
  // placement). A copy that no pool handed out, or one recycled already, throws
  // std::runtime_error("Can't recycle object " + its hierarchy path + ", maybe you already
  // recycled it!"); a destroyed one that no pool knows is ignored.
  void Recycle(const platform::Ref<platform::GameObject>& obj,
               platform::Transform* parent = nullptr);
  template <class T>
  requires std::is_base_of_v<platform::Component, T>
  void Recycle(T* obj) {
    if (obj != nullptr) Recycle(platform::Ref<platform::GameObject>(obj->GetGameObject()));
  }

  // Every copy of the template handed out goes back to its pool.
  void RecycleAll(const platform::Ref<platform::GameObject>& prefab);
  template <class T>
  requires std::is_base_of_v<platform::Component, T>
  void RecycleAll(T* prefab) {
    if (prefab != nullptr) RecycleAll(platform::Ref<platform::GameObject>(prefab->GetGameObject()));
  }
  // Destroys the pool's inactive copies.
  void CleanUpPooled(const platform::Ref<platform::GameObject>& prefab);
  // Recycles every copy, destroys them all, releases the address name the template was loaded by
  // and forgets the pool; the pool's object stays, empty.
  void CleanUpAll(const platform::Ref<platform::GameObject>& prefab);

  // The template's pool, or null.
  ObjectPool* PoolOf(const platform::Ref<platform::GameObject>& prefab) const;

 private:
  friend class ObjectPool;

  using ObjectRef = platform::Ref<platform::GameObject>;

  platform::Task<ObjectRef> LoadPrefab(std::string name);
  platform::Transform& DefaultRoot(platform::Engine& engine);
  // A new copy of the template, injected before it wakes.
  platform::GameObject& MakeCopy(platform::GameObject& prefab, platform::Transform* parent);
  platform::GameObject& MakeCopy(platform::GameObject& prefab, platform::Vector3 position,
                                 platform::Quaternion rotation);
  platform::ComponentHook InjectionHook() const;

  platform::Runtime& runtime_;

  std::shared_ptr<IGameAssets> gameAssets_;
  std::weak_ptr<platform::di::Scope> container_;
  std::unordered_map<ObjectRef, platform::Ref<ObjectPool>> prefabToObjectPool_;
  std::unordered_map<ObjectRef, platform::Ref<ObjectPool>> spawnedObjToObjectPool_;
  // The loaded prefab is held here as long as its name is remembered.
  std::unordered_map<std::string, std::shared_ptr<platform::Prefab>> cachedLoadedPrefab_;
  std::unordered_map<ObjectRef, std::string> mapPrefabToKey_;
  platform::Ref<platform::GameObject> defaultRoot_;
  std::vector<ObjectRef> tempList_;
};

template <class T>
requires std::is_base_of_v<platform::Component, T> platform::Task<platform::Ref<T>>
ObjectPoolManager::Spawn(std::string name) {
  auto self = shared_from_this();
  platform::Task<ObjectRef> spawning = Spawn(std::move(name));
  ObjectRef copy = co_await spawning;
  co_return platform::Ref<T>(copy->template GetComponent<T>());
}

template <class T>
requires std::is_base_of_v<platform::Component, T> T* ObjectPoolManager::Spawn(
    T* prefab, platform::Transform* parent) {
  if (prefab == nullptr) return nullptr;
  platform::GameObject* copy = Spawn(ObjectRef(prefab->GetGameObject()), parent,
                                     platform::Vector3::Zero(), platform::Quaternion::Identity());
  return copy->template GetComponent<T>();
}

}  // namespace framework
