/*
 * Spawns pooled particle effects and tracks them in a map keyed by the particle system's pointer.
 * An effect leaves the map either through its own watcher, a coroutine that looks once a frame
 * whether it has stopped, or through Destroy, which cancels that watcher. Both ways recycle the
 * copy, but only the watcher runs the completion callback. The pool can hand out the same copy
 * again, so each spawn gets its own cancellation source.
 */
#include "game/vfx/vfx_manager.hpp"

#include <vector>

#include "platform/core/awaitables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/prefab.hpp"

namespace game {

VFXManager::VFXManager(std::shared_ptr<framework::IGameAssets> gameAssets,
                       std::shared_ptr<framework::ObjectPoolManager> pools)
    : gameAssets_(std::move(gameAssets)), pools_(std::move(pools)) {}

platform::media::ParticleSystem* VFXManager::SpawnVFX(
    const std::string& effectName, platform::Vector3 position,
    std::optional<platform::Quaternion> rotation, std::optional<platform::Vector3> scale,
    platform::Transform* parent, bool isKillOnComplete, std::function<void()> onComplete) {
  const platform::Quaternion spawnRotation = rotation.value_or(platform::Quaternion::Identity());
  const platform::Vector3 spawnScale = scale.value_or(platform::Vector3::One());
  auto prefab = gameAssets_->ForceLoadAsset<platform::Prefab>(effectName);
  if (!prefab) return nullptr;
  platform::GameObject* copy = pools_->Spawn(platform::Ref<platform::GameObject>(prefab->Root()),
                                             parent, position, spawnRotation);
  auto* vfx = copy == nullptr ? nullptr : copy->GetComponent<platform::media::ParticleSystem>();
  if (vfx == nullptr) {
    // A copy without a particle system goes straight back to the pool, since no entry would track
    // it.
    if (copy != nullptr) pools_->Recycle(platform::Ref(*copy));
    return nullptr;
  }
  copy->GetTransform().SetLocalScale(spawnScale);
  // A reused copy can still hold particles from its last run, so they are removed before it plays
  // again.
  vfx->Clear();
  vfx->Play();
  Playing& entry = playingVfx_[vfx];
  entry.vfx = vfx;
  entry.cancellation = platform::CancellationTokenSource();
  if (isKillOnComplete) {
    // The watcher runs on its own and takes its reference, token and callback by value, so it does
    // not depend on the map entry staying in place.
    RecycleWhenStopped(entry.vfx, entry.cancellation.Token(), std::move(onComplete)).Forget();
  }
  return vfx;
}

platform::Task<> VFXManager::RecycleWhenStopped(platform::Ref<platform::media::ParticleSystem> vfx,
                                                platform::CancellationToken token,
                                                std::function<void()> onComplete) {
  try {
    while (WaitForCompletion(vfx))
      co_await platform::NextFrame(platform::FramePhase::Update, token);
  } catch (const platform::OperationCanceledException&) {
    co_return;  // destroyed on demand: its entry is gone already
  }
  OnParticleStopPlaying(vfx.Get(), onComplete);
}

bool VFXManager::WaitForCompletion(const platform::Ref<platform::media::ParticleSystem>& vfx) {
  return vfx && vfx->IsAlive();
}

void VFXManager::OnParticleStopPlaying(platform::media::ParticleSystem* vfx,
                                       const std::function<void()>& onComplete) {
  if (vfx == nullptr) return;
  const auto it = playingVfx_.find(vfx);
  if (it == playingVfx_.end()) return;
  Recycle(vfx);
  // The entry goes before the callback runs, so the callback no longer finds this effect counted
  // and can spawn the same pooled copy again without losing the new entry.
  playingVfx_.erase(it);
  if (onComplete) onComplete();
}

void VFXManager::Destroy(platform::media::ParticleSystem* vfx) {
  const auto it = playingVfx_.find(vfx);
  if (it == playingVfx_.end()) return;
  // Cancelling comes first: the watcher then ends in its catch block and neither recycles the copy
  // a second time nor runs onComplete.
  it->second.cancellation.Cancel();
  if (platform::media::ParticleSystem* alive = it->second.vfx.Get()) Recycle(alive);
  playingVfx_.erase(it);
}

void VFXManager::DestroyAll() {
  // The keys are copied because Destroy erases from the map, which would invalidate the iterator
  // of a loop running over it.
  std::vector<platform::media::ParticleSystem*> keys;
  keys.reserve(playingVfx_.size());
  for (const auto& [vfx, entry] : playingVfx_) keys.push_back(vfx);
  for (auto* vfx : keys) Destroy(vfx);
}

void VFXManager::Recycle(platform::media::ParticleSystem* vfx) {
  try {
    pools_->Recycle(vfx);
  } catch (const std::exception&) {
    // An effect the pool no longer knows (its pool was cleaned up) is simply dropped.
  }
}

}  // namespace game
