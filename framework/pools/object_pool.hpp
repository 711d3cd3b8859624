#pragma once

#include <vector>

#include "platform/core/math.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace framework {

class ObjectPoolManager;

// The pool of one object template, on the pool's own object: the inactive copies ready to be
// handed out (taken from the end) and the copies handed out. Made by ObjectPoolManager::CreatePool.
// When its object is destroyed (say with the scene holding it) it has the manager clean up its
// template, so every copy of it goes too, also those handed out under other parents.
class ObjectPool final : public platform::Component {
 public:
  platform::GameObject* GetPrefab() const noexcept { return prefab_.Get(); }
  const std::vector<platform::Ref<platform::GameObject>>& PooledObjects() const noexcept {
    return pooledObjects_;
  }
  const std::vector<platform::Ref<platform::GameObject>>& SpawnedObjects() const noexcept {
    return spawnedObjects_;
  }
  bool IsDestroying() const noexcept { return isDestroying_; }

  // The last pooled copy that still exists, switched on at `position` and `rotation` (world
  // space) with the template's local scale, or a new copy there when none is left; under
  // `parent` (else the pool's object) keeping its world placement.
  platform::GameObject& Spawn(platform::Transform* parent, platform::Vector3 position,
                              platform::Quaternion rotation);
  // Takes a copy back: pooled, switched off and, unless the pool is being destroyed, under the
  // pool's object keeping its world placement. A destroyed copy is only forgotten.
  void Recycle(const platform::Ref<platform::GameObject>& obj);

  void OnDestroy() override;

 private:
  friend class ObjectPoolManager;

  platform::Ref<platform::GameObject> prefab_;
  std::vector<platform::Ref<platform::GameObject>> pooledObjects_;
  std::vector<platform::Ref<platform::GameObject>> spawnedObjects_;
  bool isDestroying_ = false;
  ObjectPoolManager* manager_ = nullptr;  // cleared when the manager goes first
};

}  // namespace framework
