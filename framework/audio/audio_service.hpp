#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/assets/i_game_assets.hpp"
#include "framework/audio/i_audio_service.hpp"
#include "framework/audio/sound_setting.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/pools/object_pool_manager.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/runtime_instance.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/audio/audio_source.hpp"
#include "platform/media/audio/sound_manager.hpp"

namespace framework {

// IAudioService over the sound manager: clips load by name through the asset service (once per
// name) and play on audio sources taken from the object pool under the address "AudioSource".
// A looping sound keeps its source until StopAllSound; a one-shot gives its source back once the
// clip's length has passed in game time and the clip has ended. From the first
// UserDataLoadedSignal the global volumes follow the player's SoundSetting. Made as a shared
// object (the container's single instance). Main thread only.
class AudioService : public IAudioService,
                     public IInitializable,
                     public platform::IDisposable,
                     public std::enable_shared_from_this<AudioService> {
 public:
  static constexpr std::string_view AudioSourceKey = "AudioSource";

  using Dependencies = platform::di::Deps<SignalBus, SoundSetting, IGameAssets, ObjectPoolManager,
                                          ILogService, platform::media::SoundManager>;
  using Interfaces = platform::di::Types<IAudioService, IInitializable, platform::IDisposable>;

  AudioService(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<SoundSetting> soundSetting,
               std::shared_ptr<IGameAssets> gameAssets,
               std::shared_ptr<ObjectPoolManager> objectPoolManager,
               std::shared_ptr<ILogService> logService,
               std::shared_ptr<platform::media::SoundManager> soundManager);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // The service its runtime built last (while it lives), for components the container does not
  // build.
  static AudioService* Instance() noexcept {
    return platform::RuntimeInstance<AudioService>::Current();
  }

  // Waits for UserDataLoadedSignal, then binds the global volumes to the SoundSetting.
  void Initialize() override;

  // A name already looping is refused with a warning (its loop goes on). Failures (a clip that
  // cannot be loaded, no source) end the play and reach the console.
  void PlaySound(std::string name, bool isLoop = false, float volumeScale = 1.0f,
                 float fadeSeconds = 1.0f, bool isAverage = false) override;
  // Pauses every managed sound, then switches the global audio pause on.
  void PauseEverything() override;
  // Switches the global audio pause off, then resumes every managed sound.
  void ResumeEverything() override;

  // Stops every looping and one-shot sound and gives the looping sources back to the pool.
  void StopAllSound();

  // The sound manager's global volumes.
  virtual void SetSoundValue(float value);
  virtual void SetMusicValue(float value);

  void Dispose() override;

 private:
  platform::Task<> Play(std::string name, bool isLoop, float volumeScale, float fadeSeconds);
  void OnUserDataLoaded();

  platform::Runtime& runtime_;

  std::shared_ptr<SignalBus> signalBus_;
  std::shared_ptr<SoundSetting> soundSetting_;
  std::shared_ptr<IGameAssets> gameAssets_;
  std::shared_ptr<ObjectPoolManager> objectPoolManager_;
  std::shared_ptr<ILogService> logService_;
  std::shared_ptr<platform::media::SoundManager> soundManager_;
  std::unique_ptr<platform::CompositeDisposable> compositeDisposable_;
  std::unordered_map<std::string, platform::Ref<platform::media::AudioSource>>
      loopingSoundNameToSources_;
};

}  // namespace framework
