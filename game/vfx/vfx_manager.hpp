#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/assets/i_game_assets.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/math.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"
#include "platform/media/animation/particle_system.hpp"

namespace game {

// Effects by asset key from the object pool: it keeps the ones playing (or kept) and recycles
// them when they stop (if asked) or on demand. Main thread only.
class VFXManager {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, framework::ObjectPoolManager>;

  VFXManager(std::shared_ptr<framework::IGameAssets> gameAssets,
             std::shared_ptr<framework::ObjectPoolManager> pools);

  // Loads the effect's template (blocking until it is there), spawns a copy from the pool,
  // scales, clears and plays it. With `isKillOnComplete` it goes back to the pool once it stops
  // playing, and then `onComplete` runs. Null (and nothing spawned) when the template does not
  // load or holds no particle system.
  platform::media::ParticleSystem* SpawnVFX(
      const std::string& effectName, platform::Vector3 position,
      std::optional<platform::Quaternion> rotation = std::nullopt,
      std::optional<platform::Vector3> scale = std::nullopt, platform::Transform* parent = nullptr,
      bool isKillOnComplete = true, std::function<void()> onComplete = nullptr);

  // Stops tracking one effect and recycles it; unknown or missing effects are ignored.
  void Destroy(platform::media::ParticleSystem* vfx);
  void DestroyAll();
  // Whether the effect is still playing; one whose object is gone is not.
  static bool WaitForCompletion(const platform::Ref<platform::media::ParticleSystem>& vfx);

  std::size_t PlayingCount() const noexcept { return playingVfx_.size(); }

 private:
  struct Playing {
    platform::Ref<platform::media::ParticleSystem> vfx;
    platform::CancellationTokenSource cancellation;
  };

  platform::Task<> RecycleWhenStopped(platform::Ref<platform::media::ParticleSystem> vfx,
                                      platform::CancellationToken token,
                                      std::function<void()> onComplete);
  void OnParticleStopPlaying(platform::media::ParticleSystem* vfx,
                             const std::function<void()>& onComplete);
  void Recycle(platform::media::ParticleSystem* vfx);

  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<framework::ObjectPoolManager> pools_;
  std::unordered_map<platform::media::ParticleSystem*, Playing> playingVfx_;
};

}  // namespace game
