#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/desktop/audio_mixer.hpp"
#include "platform/media/audio/audio_output.hpp"

namespace platform::desktop {

// The engine's audio output on one SDL audio device: clips are WAV files, decoded once into the
// device's format and mixed (AudioMixer) on SDL's audio thread. Open() gives none, and the
// console says so in one line, when no device opens: the game then runs on without sound.
class SdlAudioOutput final : public media::IAudioOutput {
 public:
  static std::shared_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Play(const media::AudioSource& source, const media::AudioClip& clip, bool loop,
            float volumeScale, bool oneShot) override;
  void Stop(const media::AudioSource& source) override;
  void SetPaused(const media::AudioSource& source, bool paused) override;
  void SetVolume(const media::AudioSource& source, float volume) override;
  void SetGlobalPause(bool paused) override;

 private:
  SdlAudioOutput(std::uint32_t device, int rate);
  // The clip's samples, decoded on first use; null when its file is missing or no WAV.
  std::shared_ptr<const PcmClip> Load(const std::filesystem::path& file);
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_;
  int rate_;
  AudioMixer mixer_;  // touched under the device's lock
  std::map<std::filesystem::path, std::shared_ptr<const PcmClip>> clips_;
};

}  // namespace platform::desktop
