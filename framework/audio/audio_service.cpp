/*
 * Plays named clips on pooled audio sources and passes the player's volume settings to the sound
 * manager. A play runs as a coroutine: load the clip, spawn a source, then either register a loop
 * and finish, or play once, wait for the end and recycle the source. The map of looping names
 * links the plays together: Play fills it and consults it to refuse a second loop, StopAllSound
 * empties it. Initialize has to run before the user data signal fires, or the volumes are not
 * bound.
 */
#include "framework/audio/audio_service.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/data/user_data_loaded_signal.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/media/audio/audio_clip.hpp"
#include "platform/media/audio/audio_state.hpp"
#include "platform/storage/asset_handle.hpp"

namespace framework {

using platform::media::AudioClip;
using platform::media::AudioSource;

namespace {

// A paused source still counts as sounding, so a pause does not send it back to the pool halfway
// through a clip. A destroyed one does not count, which lets the wait in Play end.
bool IsSounding(const platform::Ref<AudioSource>& source) {
  return source && (source->IsPlaying() || source->IsPaused());
}

}  // namespace

AudioService::AudioService(std::shared_ptr<SignalBus> signalBus,
                           std::shared_ptr<SoundSetting> soundSetting,
                           std::shared_ptr<IGameAssets> gameAssets,
                           std::shared_ptr<ObjectPoolManager> objectPoolManager,
                           std::shared_ptr<ILogService> logService,
                           std::shared_ptr<platform::media::SoundManager> soundManager)
    : runtime_(platform::Runtime::Current()),
      signalBus_(std::move(signalBus)),
      soundSetting_(std::move(soundSetting)),
      gameAssets_(std::move(gameAssets)),
      objectPoolManager_(std::move(objectPoolManager)),
      logService_(std::move(logService)),
      soundManager_(std::move(soundManager)) {
  platform::RuntimeInstance<AudioService>::Set(runtime_, *this);
}

AudioService::~AudioService() { platform::RuntimeInstance<AudioService>::Clear(runtime_, *this); }

void AudioService::Initialize() {
  // The subscription is filed under this, the same key Dispose uses to remove it.
  signalBus_->Subscribe<UserDataLoadedSignal>(
      this, std::function<void()>([this] { OnUserDataLoaded(); }));
}

void AudioService::OnUserDataLoaded() {
  compositeDisposable_ = std::make_unique<platform::CompositeDisposable>();
  compositeDisposable_->Add(
      soundSetting_->MusicValue.Subscribe([this](float value) { SetMusicValue(value); }));
  compositeDisposable_->Add(
      soundSetting_->SoundValue.Subscribe([this](float value) { SetSoundValue(value); }));
  // Puts the current values in force now, without relying on Subscribe to deliver them.
  SetMusicValue(soundSetting_->MusicValue.Value());
  SetSoundValue(soundSetting_->SoundValue.Value());
}

void AudioService::PlaySound(std::string name, bool isLoop, float volumeScale, float fadeSeconds,
                             bool /*isAverage*/) {
  Play(std::move(name), isLoop, volumeScale, fadeSeconds).Forget();
}

platform::Task<> AudioService::Play(std::string name, bool isLoop, float volumeScale,
                                    float fadeSeconds) {
  // Keeps the service alive across the awaits, as nobody holds the forgotten task. It needs a
  // shared_ptr owner: on an object without one, shared_from_this throws std::bad_weak_ptr.
  auto self = shared_from_this();
  platform::storage::AssetHandle loading = gameAssets_->LoadAssetAsync<AudioClip>(name);
  platform::storage::AssetHandle loaded = co_await loading;
  if (!loaded.Succeeded()) {
    throw std::runtime_error(loaded.Error().empty() ? "Unable to load " + name : loaded.Error());
  }
  std::shared_ptr<const AudioClip> clip = loaded.Result<AudioClip>();

  platform::Task<platform::Ref<platform::GameObject>> spawning =
      objectPoolManager_->Spawn(std::string(AudioSourceKey));
  platform::Ref<platform::GameObject> copy = co_await spawning;
  platform::Ref<AudioSource> source = copy->GetComponent<AudioSource>();
  if (!source) {
    // Given back before the throw, or the copy would stay spawned with nobody to return it.
    objectPoolManager_->Recycle(copy);
    throw std::runtime_error(std::string(AudioSourceKey) + " has no AudioSource");
  }
  // A pooled source may come back with the clip and volume of its last use, for example a loop
  // played at 0.5.
  source->SetClip(nullptr);
  source->SetVolume(1);

  if (isLoop) {
    // Looked up after the awaits, not at the start: two calls for one name in the same frame both
    // get this far. No await lies between this check and the insert below, so the second call
    // finds the first one's entry and returns its own copy.
    auto looping = loopingSoundNameToSources_.find(name);
    // A loop whose source was destroyed (with its pool) has stopped: it may start again.
    if (looping != loopingSoundNameToSources_.end() && looping->second) {
      logService_->Warning("You already played  looping - " + name +
                           "!!!!, do you want to play it again?");
      objectPoolManager_->Recycle(copy);
      co_return;
    }
    source->SetClip(clip);
    soundManager_->PlayLoop(*source, volumeScale, fadeSeconds,
                            platform::media::SoundCategory::Sound);
    // Must overwrite: an entry whose source was destroyed may still be there, and a plain insert
    // would keep that dead reference.
    loopingSoundNameToSources_.insert_or_assign(std::move(name), source);
    co_return;
  }

  source->SetClip(clip);
  soundManager_->PlayOneShot(*source, 1.0f);
  // Stopping the sound does not cut this delay short. The copy goes back at the end of this
  // coroutine, which is why StopAllSound recycles looping sources only.
  auto length = platform::Delay(clip->Length(), platform::DelayType::DeltaTime);
  co_await length;
  // Sound keeps real time: under a time scale above 1 the clip is still playing here.
  if (IsSounding(source)) {
    auto ended = [source] { return !IsSounding(source); };
    co_await platform::WaitUntil(ended);
  }
  objectPoolManager_->Recycle(copy);
}

void AudioService::StopAllSound() {
  soundManager_->StopAllLoops();
  soundManager_->StopAllOneShots();
  // Cleared whatever happens, so no name stays refused as looping.
  auto looping = std::exchange(loopingSoundNameToSources_, {});
  for (auto& [name, source] : looping) {
    // Caught per source, so one failing recycle does not keep the remaining loops out of the pool.
    try {
      if (source) objectPoolManager_->Recycle(source.Get());
    } catch (const std::exception& e) {
      logService_->Exception(e);
    }
  }
}

void AudioService::PauseEverything() {
  soundManager_->PauseAll();
  platform::media::AudioState::Of(runtime_).SetPaused(true);
}

void AudioService::ResumeEverything() {
  platform::media::AudioState::Of(runtime_).SetPaused(false);
  soundManager_->ResumeAll();
}

void AudioService::SetSoundValue(float value) { soundManager_->SetSoundVolume(value); }

void AudioService::SetMusicValue(float value) { soundManager_->SetMusicVolume(value); }

void AudioService::Dispose() {
  signalBus_->TryUnsubscribe<UserDataLoadedSignal>(this);
  // Null when the user data signal never came. Sounds still playing are left as they are.
  if (compositeDisposable_) compositeDisposable_->Dispose();
}

}  // namespace framework
