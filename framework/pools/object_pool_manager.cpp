/*
 * Keeps one pool per template, hands copies out and takes them back. Spawn finds or makes the
 * pool, takes a copy from it and records which pool it came from; Recycle uses that record to
 * return the copy, and CleanUpAll drops the template's copies, pool entry and loaded asset. The
 * overloads taking a name load the prefab first and then continue as for an object template. Pools
 * and manager refer to each other, so whichever goes first cuts the link.
 */
#include "framework/pools/object_pool_manager.hpp"

#include <stdexcept>
#include <utility>

#include "framework/di/inject_attribute.hpp"
#include "framework/utilities/extension_method.hpp"
#include "platform/storage/asset_handle.hpp"

namespace framework {

ObjectPoolManager::ObjectPoolManager(std::shared_ptr<IGameAssets> gameAssets,
                                     std::weak_ptr<platform::di::Scope> container)
    : runtime_(platform::Runtime::Current()),
      gameAssets_(std::move(gameAssets)),
      container_(std::move(container)) {
  platform::RuntimeInstance<ObjectPoolManager>::Set(runtime_, *this);
}

ObjectPoolManager::~ObjectPoolManager() {
  // Pools can outlive the manager, and their Spawn and OnDestroy would otherwise use a dangling
  // pointer. A pool without a manager still makes copies, but without injection.
  for (auto& [prefab, pool] : prefabToObjectPool_) {
    if (ObjectPool* p = pool.Get()) p->manager_ = nullptr;
  }
  platform::RuntimeInstance<ObjectPoolManager>::Clear(runtime_, *this);
}

// Null both for a template without a pool and for one whose pool has been destroyed.
ObjectPool* ObjectPoolManager::PoolOf(const ObjectRef& prefab) const {
  auto it = prefabToObjectPool_.find(prefab);
  return it == prefabToObjectPool_.end() ? nullptr : it->second.Get();
}

ObjectPool* ObjectPoolManager::CreatePool(const ObjectRef& prefab, int initialPoolSize,
                                          platform::Transform* root) {
  platform::GameObject* original = prefab.Get();
  if (original == nullptr) return nullptr;
  if (auto it = prefabToObjectPool_.find(prefab); it != prefabToObjectPool_.end()) {
    if (ObjectPool* pool = it->second.Get()) return pool;
    prefabToObjectPool_.erase(it);  // its object went without waking: make a new one
  }
  platform::Engine& engine = original->GetEngine();
  platform::Transform& parent = root != nullptr ? *root : DefaultRoot(engine);
  platform::GameObject& poolObject = engine.CreateGameObject("[Pool] " + original->Name(), &parent);
  auto& pool = poolObject.AddComponent<ObjectPool>();
  pool.manager_ = this;
  // Registered before any copy is made, so a nested CreatePool for the same template, say from a
  // copy's callback, returns this pool instead of making a second.
  prefabToObjectPool_.insert_or_assign(prefab, platform::Ref<ObjectPool>(pool));

  std::vector<ObjectRef> copies;
  // A negative size is clamped because converting -1 to std::size_t would ask for a huge
  // reservation; the loop below then makes no copies.
  copies.reserve(static_cast<std::size_t>(std::max(initialPoolSize, 0)));
  for (int i = 0; i < initialPoolSize; ++i) {
    platform::GameObject& copy = MakeCopy(*original, &poolObject.GetTransform());
    copy.SetActive(false);
    copies.emplace_back(copy);
  }
  pool.prefab_ = prefab;
  pool.pooledObjects_ = std::move(copies);
  return &pool;
}

platform::Task<platform::Ref<ObjectPool>> ObjectPoolManager::CreatePool(std::string name,
                                                                        int initialPoolSize,
                                                                        platform::Transform* root) {
  // Keeps the manager alive while the coroutine is suspended, so the manager must be owned by a
  // shared_ptr.
  auto self = shared_from_this();
  const platform::Ref<platform::Transform> rootRef(root);
  // The root may be destroyed during loading. The flag tells a root that was given and then lost,
  // which is an error, from one never given, which means the default root.
  const bool hasRoot = root != nullptr;
  platform::Task<ObjectRef> loading = LoadPrefab(std::move(name));
  ObjectRef prefab = co_await loading;
  if (hasRoot && !rootRef) throw platform::MissingReferenceException();
  co_return platform::Ref<ObjectPool>(CreatePool(prefab, initialPoolSize, rootRef.Get()));
}

platform::GameObject* ObjectPoolManager::Spawn(const ObjectRef& prefab, platform::Transform* parent,
                                               platform::Vector3 position,
                                               platform::Quaternion rotation) {
  if (!prefab) return nullptr;
  ObjectPool* pool = PoolOf(prefab);
  // The new pool starts with one copy, which the call below takes; further spawns make copies as
  // needed.
  if (pool == nullptr) pool = CreatePool(prefab, 1, nullptr);
  platform::GameObject& copy = pool->Spawn(parent, position, rotation);
  spawnedObjToObjectPool_.insert_or_assign(ObjectRef(copy), platform::Ref<ObjectPool>(pool));
  return &copy;
}

platform::Task<platform::Ref<platform::GameObject>> ObjectPoolManager::Spawn(
    std::string name, platform::Transform* parent, platform::Vector3 position,
    platform::Quaternion rotation) {
  auto self = shared_from_this();
  const platform::Ref<platform::Transform> parentRef(parent);
  // As for the root in CreatePool: a parent lost during loading is an error, not a spawn under the
  // pool's object.
  const bool hasParent = parent != nullptr;
  platform::Task<ObjectRef> loading = LoadPrefab(std::move(name));
  ObjectRef prefab = co_await loading;
  if (hasParent && !parentRef) throw platform::MissingReferenceException();
  co_return ObjectRef(Spawn(prefab, parentRef.Get(), position, rotation));
}

platform::Task<platform::Ref<platform::GameObject>> ObjectPoolManager::Spawn(std::string name) {
  return Spawn(std::move(name), nullptr, platform::Vector3::Zero(),
               platform::Quaternion::Identity());
}

void ObjectPoolManager::Recycle(const ObjectRef& obj, platform::Transform* parent) {
  auto it = spawnedObjToObjectPool_.find(obj);
  if (it == spawnedObjToObjectPool_.end()) {
    // A copy destroyed with a forgotten pool has no path left to name: nothing to give back.
    if (!obj) return;
    throw std::runtime_error("Can't recycle object " +
                             ExtensionMethod::GetPath(obj->GetTransform()) +
                             ", maybe you already recycled it!");
  }
  // Forgotten first, so a callback of the copy cannot give it back twice.
  const platform::Ref<ObjectPool> pool = std::move(it->second);
  spawnedObjToObjectPool_.erase(it);
  if (ObjectPool* p = pool.Get()) p->Recycle(obj);
  // Applied after the pool has put the copy under its own object, so this parent wins while the
  // copy still counts as pooled. A destroyed copy has nothing to move.
  if (parent != nullptr && obj) obj->GetTransform().SetParent(parent, true);
}

void ObjectPoolManager::RecycleAll(const ObjectRef& prefab) {
  ObjectPool* pool = PoolOf(prefab);
  if (pool == nullptr || pool->spawnedObjects_.empty()) return;
  // Recycled from a copy of the list, which the copies' callbacks may change; reused between
  // calls (a nested call gets a fresh one).
  std::vector<ObjectRef> spawned = std::exchange(tempList_, {});
  spawned.assign(pool->spawnedObjects_.begin(), pool->spawnedObjects_.end());
  for (const ObjectRef& obj : spawned) Recycle(obj);
  spawned.clear();
  // Handed back empty but with its capacity, so a later call can often avoid allocating.
  tempList_ = std::move(spawned);
}

void ObjectPoolManager::CleanUpPooled(const ObjectRef& prefab) {
  ObjectPool* pool = PoolOf(prefab);
  if (pool == nullptr) return;
  for (const ObjectRef& obj : pool->pooledObjects_) platform::Destroy(obj.Get());
  pool->pooledObjects_.clear();
}

// Recycling comes first so that handed-out copies are among the pooled ones destroyed next: 3
// handed out and 2 pooled become 5 pooled, and all 5 are destroyed. The pool's own object is not
// destroyed here.
void ObjectPoolManager::CleanUpAll(const ObjectRef& prefab) {
  RecycleAll(prefab);
  CleanUpPooled(prefab);
  if (auto key = mapPrefabToKey_.find(prefab); key != mapPrefabToKey_.end()) {
    // Moved out before the entry is erased, as the name is still needed for the release and the
    // cache.
    std::string name = std::move(key->second);
    mapPrefabToKey_.erase(key);
    gameAssets_->ReleaseAsset(name);
    cachedLoadedPrefab_.erase(name);
  }
  if (auto it = prefabToObjectPool_.find(prefab); it != prefabToObjectPool_.end()) {
    if (ObjectPool* pool = it->second.Get()) pool->manager_ = nullptr;
    prefabToObjectPool_.erase(it);
  }
}

platform::Task<ObjectPoolManager::ObjectRef> ObjectPoolManager::LoadPrefab(std::string name) {
  platform::storage::AssetHandle loading = gameAssets_->LoadAssetAsync<platform::Prefab>(name);
  platform::storage::AssetHandle handle = co_await loading;
  if (!handle.Succeeded()) {
    throw std::runtime_error(handle.Error().empty() ? "Unable to load " + name : handle.Error());
  }
  std::shared_ptr<platform::Prefab> prefab = handle.Result<platform::Prefab>();
  ObjectRef root(prefab->Root());
  // Two loads of one name can overlap; only the first to finish records the prefab. The name is
  // copied into the first map and moved only into the second.
  if (!cachedLoadedPrefab_.contains(name)) {
    cachedLoadedPrefab_.emplace(name, std::move(prefab));
    mapPrefabToKey_.insert_or_assign(root, std::move(name));
  }
  co_return root;
}

platform::Transform& ObjectPoolManager::DefaultRoot(platform::Engine& engine) {
  // Made on first use, and again if the object has since been destroyed.
  if (!defaultRoot_) defaultRoot_ = engine.CreateGameObject("ObjectPoolManager");
  return defaultRoot_->GetTransform();
}

platform::ComponentHook ObjectPoolManager::InjectionHook() const {
  // The hook holds the scope strongly, so the scope lasts as long as the hook does. Once the
  // container is gone there is no hook, and copies are made without injection.
  auto scope = container_.lock();
  if (!scope) return nullptr;
  return
      [scope](platform::Component& component) { IInjectable::InjectComponent(component, *scope); };
}

platform::GameObject& ObjectPoolManager::MakeCopy(platform::GameObject& prefab,
                                                  platform::Transform* parent) {
  return platform::Instantiate(prefab, parent, false, InjectionHook());
}

// Used by ObjectPool::Spawn, which sets the parent afterwards; the overload above fills a new pool
// directly under its object.
platform::GameObject& ObjectPoolManager::MakeCopy(platform::GameObject& prefab,
                                                  platform::Vector3 position,
                                                  platform::Quaternion rotation) {
  return platform::Instantiate(prefab, position, rotation, nullptr, InjectionHook());
}

}  // namespace framework
