#include "framework/pools/object_pool.hpp"

#include <algorithm>

#include "framework/pools/object_pool_manager.hpp"

namespace framework {

platform::GameObject& ObjectPool::Spawn(platform::Transform* parent, platform::Vector3 position,
                                        platform::Quaternion rotation) {
  platform::GameObject* copy = nullptr;
  while (copy == nullptr && !pooledObjects_.empty()) {
    copy = pooledObjects_.back().Get();  // null once destroyed from outside: skipped
    pooledObjects_.pop_back();
  }
  if (copy != nullptr) {
    // World placement, as for a new copy, whatever the placement of the pool's object.
    platform::Transform& transform = copy->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(prefab_->GetTransform().LocalScale());
    copy->SetActive(true);
  } else if (manager_ != nullptr) {
    copy = &manager_->MakeCopy(*prefab_, position, rotation);
  } else {
    copy = &platform::Instantiate(*prefab_, position, rotation);
  }
  copy->GetTransform().SetParent(parent != nullptr ? parent : &GetTransform(), true);
  spawnedObjects_.emplace_back(copy);
  return *copy;
}

void ObjectPool::Recycle(const platform::Ref<platform::GameObject>& obj) {
  auto spawned = std::find(spawnedObjects_.begin(), spawnedObjects_.end(), obj);
  if (spawned != spawnedObjects_.end()) spawnedObjects_.erase(spawned);
  platform::GameObject* copy = obj.Get();
  if (copy == nullptr) return;
  pooledObjects_.push_back(obj);
  copy->SetActive(false);
  if (!isDestroying_) copy->GetTransform().SetParent(&GetTransform(), true);
}

void ObjectPool::OnDestroy() {
  isDestroying_ = true;
  // A pool that CleanUpAll forgot has no manager any more: its template may have a newer pool.
  if (manager_ != nullptr) manager_->CleanUpAll(prefab_);
}

}  // namespace framework
